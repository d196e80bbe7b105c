#pragma once
// The one HTTPS transfer every score-service request goes through: certificate checking on,
// HTTPS only (redirects too), connect and transfer time-outs, the account given to libcurl as
// user name and password (never in the URL), and the reply collected up to a size cap.
#include <string>

struct ServiceRequest {
    std::string path;           // from the first "/"; the host is the setting scoreServiceHost
    std::string user;           // the account the request authenticates with
    std::string password;
    bool hasBody = false;       // the body goes as form data
    std::string body;
    bool getWithBody = false;   // a body sent with the method "GET" (the board filters)
};

// How a transfer ended. Accepted: a 2xx reply. Refused: a 4xx reply (the service said no).
// Failed: no host set, no connection, certificate, time-out, a reply beyond the cap, or any other
// status. NoHandle: libcurl could not make a transfer handle.
enum class TransferOutcome { Accepted, Refused, Failed, NoHandle };

struct ServiceReply {
    TransferOutcome outcome = TransferOutcome::Failed;
    long status = 0;     // the HTTP status, 0 when no reply came
    std::string body;    // the reply as far as it was read
    std::string error;   // why it was not accepted; empty when accepted
};

ServiceReply performServiceRequest(const ServiceRequest& request, const std::string& caBundle);

// A form value with every character outside A-Z a-z 0-9 - . _ ~ written as %XX.
std::string formEscape(const std::string& value);
