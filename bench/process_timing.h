#pragma once

#include <string>

// One run of a program as a whole process: its wall time and its peak resident memory.
struct ProcessRun {
    double seconds = 0;
    long peak_kib = 0;
};

ProcessRun run_process(const std::string& path);

// The directory of the running benchmark, where its helper programs are built.
std::string own_directory();
