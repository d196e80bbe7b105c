// assetgen: makes every picture, model, sound, tune and font the game loads.
//
//   assetgen --res DIR --embedded DIR [--preview DIR] [--jobs N] [--verbose]
//   assetgen --preview DIR
//
// Output is deterministic; files whose bytes did not change are left untouched.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "file_set.h"
#include "fonts.h"
#include "image_assets.h"
#include "model_assets.h"
#include "music.h"
#include "preview.h"
#include "sounds.h"

namespace {

// An empty directory means that output is not wanted; jobs 0 lets main use the hardware thread
// count.
struct Options {
    std::string res, embedded, preview;
    unsigned jobs = 0;
    bool verbose = false;
};

// Reads argv once. Flags that take a value use the next argument, and a flag left without one, or
// any unknown argument, returns false, after which main prints the usage text. It succeeds only if
// at least one of the three directories was given, so --verbose alone is rejected.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            // Moving i forward here makes the outer loop skip the value it has just used.
            out = argv[++i];
            return true;
        };
        if (a == "--res") {
            if (!value(o.res)) return false;
        } else if (a == "--embedded") {
            if (!value(o.embedded)) return false;
        } else if (a == "--preview") {
            if (!value(o.preview)) return false;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--jobs") {
            std::string n;
            if (!value(n)) return false;
            o.jobs = static_cast<unsigned>(std::stoul(n));
        } else {
            return false;
        }
    }
    return !o.res.empty() || !o.embedded.empty() || !o.preview.empty();
}

// Runs the tasks on a few threads; the longest tasks are listed first so they start early.
void runAll(const std::vector<std::function<void()>>& tasks, unsigned jobs, std::vector<double>& seconds) {
    // Each worker takes the next unclaimed index from this shared counter, so each task runs once.
    // Each slot of seconds is written only by the thread that claimed it, so the timings need no
    // lock.
    std::atomic<size_t> next{0};
    seconds.assign(tasks.size(), 0.0);
    std::mutex errorMutex;
    std::exception_ptr error;
    auto worker = [&] {
        for (size_t i; (i = next++) < tasks.size();) {
            try {
                auto t0 = std::chrono::steady_clock::now();
                tasks[i]();
                // Only a task that returns normally gets a time; a task that throws keeps 0.0.
                seconds[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                // Only the first exception is kept. Workers go on with the remaining tasks after a
                // failure.
                if (!error) error = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    // The exception is rethrown only after every thread has joined.
    if (error) std::rethrow_exception(error);
}

}  // namespace

// Exits with 2 for bad arguments, 1 when a task or a write throws, and 0 otherwise.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: assetgen --res DIR --embedded DIR [--preview DIR] [--jobs N]\n       assetgen --preview DIR\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    // hardware_concurrency may return 0, so at least one thread is always used.
    unsigned jobs = o.jobs ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
    // Either directory turns on generation for both file sets, even if only one of them will be
    // written.
    bool makeFiles = !o.res.empty() || !o.embedded.empty();
    bool makePreview = !o.preview.empty();

    assetgen::FileSet res, embedded;
    // Guards both preview maps, since tasks on different threads insert into them.
    std::mutex previewMutex;
    std::map<std::string, assetgen::Image> previewImages;
    std::map<std::string, assetgen::MeshBuilder> previewModels;
    std::vector<std::function<void()>> tasks;
    // Kept in step with tasks, index for index, to label the verbose timing report.
    std::vector<std::string> taskNames;

    if (makeFiles) {
        for (const auto& name : assetgen::musicNames()) {
            // name is captured by value because the loop variable goes out of scope; everything
            // else is captured by reference, as it outlives runAll.
            tasks.push_back([&, name] { embedded.add(assetgen::embeddedFileName(name), assetgen::makeMusic(name)); });
            taskNames.push_back(name);
        }
        for (const auto& name : assetgen::soundNames()) {
            tasks.push_back([&, name] { embedded.add(assetgen::embeddedFileName(name), assetgen::makeSound(name)); });
            taskNames.push_back(name);
        }
        // A single task handles every font, its licence and the CA bundle, and throws if any of
        // those files reads back empty.
        tasks.push_back([&] {
            for (const auto& f : assetgen::fontFiles()) {
                assetgen::Bytes font = assetgen::readFile(f.source), licence = assetgen::readFile(f.licence);
                if (font.empty() || licence.empty()) throw std::runtime_error("missing font or licence: " + f.source);
                embedded.add(assetgen::embeddedFileName(f.embeddedName), std::move(font));
                res.add("licences/" + f.embeddedName + ".copyright", std::move(licence));
            }
            assetgen::Bytes bundle = assetgen::readFile("/etc/ssl/certs/ca-certificates.crt");
            if (bundle.empty()) throw std::runtime_error("missing /etc/ssl/certs/ca-certificates.crt (package ca-certificates)");
            res.add("ca-bundle.crt", std::move(bundle));
        });
        taskNames.push_back("fonts and certificates");
    }
    // Image and model tasks are queued even with --preview alone, because the preview sheets need
    // the drawn images and built meshes; encoding happens only when files are wanted.
    for (const auto& asset : assetgen::imageAssets()) {
        tasks.push_back([&, asset] {
            assetgen::Image img = asset.draw();
            if (makeFiles) res.add(asset.path, assetgen::encodeImage(img, asset.format));
            if (makePreview) {
                std::lock_guard<std::mutex> lock(previewMutex);
                // emplace keeps the first entry when two assets share a path.
                previewImages.emplace(asset.path, std::move(img));
            }
        });
        taskNames.push_back(asset.path);
    }
    for (const auto& asset : assetgen::modelAssets()) {
        tasks.push_back([&, asset] {
            assetgen::MeshBuilder mesh = asset.build();
            if (makeFiles) res.add(asset.path, assetgen::encodeModel(asset.path, mesh, asset.look));
            if (makePreview) {
                std::lock_guard<std::mutex> lock(previewMutex);
                previewModels.emplace(asset.path, std::move(mesh));
            }
        });
        taskNames.push_back(asset.path);
    }

    try {
        std::vector<double> taskSeconds;
        runAll(tasks, jobs, taskSeconds);
        if (o.verbose) {
            // Sorts task indices by time, slowest first, and prints at most 25 of them.
            std::vector<size_t> order(tasks.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return taskSeconds[a] > taskSeconds[b]; });
            for (size_t i = 0; i < std::min<size_t>(25, order.size()); ++i) {
                std::printf("  %6.2f s  %s\n", taskSeconds[order[i]], taskNames[order[i]].c_str());
            }
        }
        int written = 0;
        if (!o.res.empty()) written += res.writeTo(o.res);
        if (!o.embedded.empty()) written += embedded.writeTo(o.embedded);
        // Runs after runAll, so every preview entry has been filled in.
        if (makePreview) assetgen::writePreviewSheets(o.preview, previewImages, previewModels);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The file counts include sets that were built but not written.
        std::printf("assetgen: %zu resource files, %zu embedded files (%d rewritten) in %.1f s on %u threads\n",
                    res.files().size(), embedded.files().size(), written, seconds, jobs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
