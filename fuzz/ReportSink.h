#pragma once

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

// Catches what an asset writes to std::cerr, so that fuzzing runs quietly and
// each input can be held to at most one report naming its holder.
class ReportSink {
public:
    ReportSink() { std::cerr.rdbuf(sink_.rdbuf()); }

    void start() { sink_.str(""); }

    void expectAtMostOneReportFor(const std::string& holder)
    {
        const std::string text = sink_.str();
        long lines = 0;
        for (char ch : text)
            lines += ch == '\n';
        if (lines > 1 || (lines == 1 && text.find(holder) == std::string::npos)) {
            std::fputs(text.c_str(), stdout);
            std::abort();
        }
    }

private:
    std::ostringstream sink_;
};
