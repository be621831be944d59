#pragma once

#include "engine/data/Files.h"
#include "tools/packer/Settings.h"
#include "tools/packer/core/Pack.h"
#include "tools/packer/sound/Workbench.h"

#include <gmock/gmock.h>

namespace packer {

/// An empty content folder, cache and output folder of the test's own.
class PackFixture : public testing::Test {
protected:
    using Step = void (*)(const Settings&, Pack&);

    void write(const std::string& path, std::string_view text) { mBench.write("content/" + path, text); }
    std::string packed(const std::string& path) const { return mBench.read("assets/" + path); }
    bool isPacked(const std::string& path) const { return std::filesystem::exists(mBench.path("assets/" + path)); }

    /// Returns the number of files that changed.
    int build(Step step, const std::string& cacheName = "cache") {
        Cache cache(mBench.path(cacheName));
        Pack pack(cache);
        step(mSettings, pack);
        return pack.install(mBench.path("assets"));
    }

    std::string failureOf(Step step) {
        try {
            build(step);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    struct Fault {
        std::string source;
        std::string report;
    };

    /// Each source in turn, as the file at `path`, must be reported as "path:" and its report.
    void expectFaults(Step step, const std::string& path, const std::vector<Fault>& faults) {
        for (const auto& [source, report] : faults) {
            write(path, source);
            EXPECT_THAT(failureOf(step), testing::HasSubstr(path + ":" + report)) << source;
        }
    }

    Workbench mBench;
    Settings mSettings{mBench.path("content"), {1.5}};
};

} // namespace packer
