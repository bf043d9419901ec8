#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace rebus::desktop {

// A private folder (0700) under /tmp, removed with everything in it when the
// object goes. Runtime folders live here, not in the build tree: a Unix
// socket's path must stay under 108 bytes, whatever folder the checkout is in.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "rebus") {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace rebus::desktop
