#pragma once

#include <cstdio>
#include <cstring>

namespace rebus::bench {

// VmHWM of this process, in KiB; -1 when /proc does not tell.
inline long peakRssKib()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) std::sscanf(line + 6, "%ld", &kib);
    std::fclose(f);
    return kib;
}

}  // namespace rebus::bench
