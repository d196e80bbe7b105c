/*
 * Turns the score service's XML replies into board rows, an around-the-player result and profile
 * entries, and reads the plain-text player id. Each XML reader calls parse, which hands back the
 * libxml tree in a unique_ptr or nothing. The reader then walks the root's element children with
 * forEachChild, taking text through attribute and content, which copy and free the libxml string
 * and cut the copy with replyReaderBounded. readRow builds the scoreRecord for both board readers,
 * while rowsBeforePlayer and numberAroundPlayer work on rows already read.
 */
#include "scores/reply_reader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>

#include "app/text_numbers.h"

namespace {

struct DocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Document = std::unique_ptr<xmlDoc, DocDeleter>;

struct ReplyReaderParserDeleter {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// Called by the parser at a document type declaration, before anything it declares is read.
void replyReaderRefuseDocumentType(void* userData, const xmlChar* /*name*/, const xmlChar* /*externalId*/,
                        const xmlChar* /*systemId*/) {
    // userData is taken to be the parser context, whose _private parse pointed at a local flag;
    // the flag is set before stopping so parse can tell a refused reply from one that merely
    // failed.
    auto* context = static_cast<xmlParserCtxt*>(userData);
    *static_cast<bool*>(context->_private) = true;
    xmlStopParser(context);
}

// No network, no DTD, no entity substitution, no error output. The service never sends a
// document type declaration; one is where entities would be declared, and the tree functions
// expand internal entity references whenever they build a string, so a short reply could
// reference one long entity thousands of times. The parse stops at the declaration and the
// reply reads as nothing. Without one, the only references are the predefined entities and
// character references, one character each.
Document parse(std::string_view reply) {
    // An empty reply has nothing to read, and one longer than INT_MAX cannot be passed as the int
    // length xmlCtxtReadMemory takes; both read as nothing.
    if (reply.empty() || reply.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    const std::unique_ptr<xmlParserCtxt, ReplyReaderParserDeleter> context(xmlNewParserCtxt());
    if (!context || context->sax == nullptr) return nullptr;
    bool declaresDocumentType = false;
    // The flag lives on this stack frame, which holds because the hook can only run inside
    // xmlCtxtReadMemory below, before parse returns.
    context->_private = &declaresDocumentType;
    context->sax->internalSubset = replyReaderRefuseDocumentType;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    Document doc(
        xmlCtxtReadMemory(context.get(), reply.data(), static_cast<int>(reply.size()), nullptr, nullptr, options));
    // The flag catches a stopped parse whether or not a document came back; the subset checks
    // refuse any document that still carries a declared type.
    if (declaresDocumentType || (doc && (doc->intSubset != nullptr || doc->extSubset != nullptr))) return nullptr;
    return doc;
}

// The first `limit` characters of a UTF-8 text (a cut never splits a character).
std::string replyReaderBounded(std::string text, std::size_t limit) {
    // Only lead bytes are counted; a byte of the form 10xxxxxx continues the one before. At lead
    // byte number limit + 1 the text is cut just before it: "héllo" with limit 2 counts h and é,
    // skips é's second byte, and at l keeps "hé". A limit of 0 cuts at the first lead byte.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (characters++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

bool named(const xmlNode* node, const char* name) {
    return xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

bool hasChildElements(const xmlNode* node) { return xmlFirstElementChild(const_cast<xmlNode*>(node)) != nullptr; }

std::string attribute(const xmlNode* node, const char* name, std::size_t limit) {
    // A missing attribute gives an empty string, which the numeric callers hand on to textToInt or
    // textToInt64 as is.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return replyReaderBounded(std::move(text), limit);
}

std::string content(const xmlNode* node, std::size_t limit) {
    xmlChar* value = xmlNodeGetContent(node);
    if (value == nullptr) return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return replyReaderBounded(std::move(text), limit);
}

template <typename Visit>
void forEachChild(const xmlNode* parent, Visit visit) {
    for (xmlNode* child = xmlFirstElementChild(const_cast<xmlNode*>(parent)); child != nullptr;
         child = xmlNextElementSibling(child)) {
        visit(child);
    }
}

scoreRecord readRow(const xmlNode* row, int board) {
    scoreRecord record;
    record.score = textToInt64(attribute(row, "score", kReplyNumberChars));
    record.Name = attribute(row, "username", kReplyNameChars);
    record.date = attribute(row, "scored_at", kReplyDateChars);
    record.wexoID = board;
    forEachChild(row, [&](const xmlNode* list) {
        const bool medals = named(list, "medals");
        if (!medals && !named(list, "achievements")) return;
        forEachChild(list, [&](const xmlNode* item) {
            const int n = textToInt(content(item, kReplyNumberChars));
            if (medals) record.setMedal(n);
            else record.setAchievement(n);
        });
    });
    return record;
}

}  // namespace

// A root child with no element children is skipped even when it carries the score attributes. Rows
// past maxRows are still visited but not kept, and a maxRows of 0 or below keeps none.
std::vector<scoreRecord> readBoardReply(std::string_view reply, int board, int maxRows) {
    std::vector<scoreRecord> rows;
    const Document doc = parse(reply);
    if (!doc) return rows;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr) return rows;
    forEachChild(root, [&](const xmlNode* row) {
        if (std::ssize(rows) < maxRows && hasChildElements(row)) rows.push_back(readRow(row, board));
    });
    return rows;
}

AroundPlayerReply readAroundPlayerReply(std::string_view reply, int board, int maxRows) {
    AroundPlayerReply result;
    const Document doc = parse(reply);
    if (!doc) return result;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr) return result;
    forEachChild(root, [&](const xmlNode* child) {
        if (named(child, "score")) {
            if (std::ssize(result.rows) < maxRows) result.rows.push_back(readRow(child, board));
        }
        else if (named(child, "player_position")) {
            // positionGiven is set even when the text is no number, and a later player_position
            // element overwrites an earlier one.
            result.positionGiven = true;
            result.positionText = content(child, kReplyNumberChars);
            result.position = textToInt(result.positionText);
        }
    });
    return result;
}

int rowsBeforePlayer(const std::vector<scoreRecord>& rows, const std::string& player) {
    int before = 0;
    while (before < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(before)].Name != player) ++before;
    return before;
}

std::vector<scoreRecord> numberAroundPlayer(std::vector<scoreRecord> rows, int position, const std::string& player) {
    if (position <= 0) return {};
    // Worked case: position 10 with the player third gives before 2, so the rows become 8, 9, 10
    // and on; with the player absent from 3 rows, before is 3 and the rows become 7, 8, 9.
    const int before = rowsBeforePlayer(rows, player);
    // A position that would number a row below 1 or beyond the largest int is no place on a
    // board: the reply is read as one without a position.
    const std::int64_t first = std::int64_t{position} - before;
    // Both ends are checked in 64 bits so neither the subtraction nor the last number can
    // overflow: position INT_MAX with the player first among 2 rows would need INT_MAX + 1 and is
    // refused.
    if (first < 1 || first + std::ssize(rows) - 1 > INT_MAX) return {};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].scorePosition = static_cast<int>(first + static_cast<std::int64_t>(i));
    return rows;
}

int readPlayerIdReply(std::string_view reply) {
    // Only space, tab, CR and LF are trimmed; every character between must be a digit, so a sign,
    // point or inner space gives 0, as does the text "0".
    const std::size_t first = reply.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    const std::size_t last = reply.find_last_not_of(" \t\r\n");
    std::int64_t value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (reply[i] < '0' || reply[i] > '9') return 0;
        value = value * 10 + (reply[i] - '0');
        if (value > INT_MAX) return 0;
    }
    return static_cast<int>(value);
}

ProfileDetails readProfileDetails(std::string_view reply) {
    ProfileDetails details;
    const Document doc = parse(reply);
    if (!doc) return details;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr) return details;
    // Every root child with element children counts as a player, and the items of all of them go
    // into one list in order; other item names are skipped.
    forEachChild(root, [&](const xmlNode* player) {
        if (!hasChildElements(player)) return;
        details.hasPlayer = true;
        forEachChild(player, [&](const xmlNode* item) {
            if (named(item, "score")) {
                details.entries.push_back({ProfileEntry::Score,
                                           textToInt(attribute(item, "score_type", kReplyNumberChars)),
                                           attribute(item, "score", kReplyNumberChars)});
            } else if (named(item, "tag")) {
                details.entries.push_back({ProfileEntry::Tag, 0, content(item, kReplyTagChars)});
            } else if (named(item, "achievement")) {
                details.entries.push_back({ProfileEntry::Achievement, 0, content(item, kReplyNumberChars)});
            } else if (named(item, "medal")) {
                details.entries.push_back({ProfileEntry::Medal, 0, content(item, kReplyNumberChars)});
            }
        });
    });
    return details;
}
