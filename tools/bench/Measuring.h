#pragma once

#include "Session.h"

namespace aror {

// Named numbers; times are in seconds.
using Figures = Value;

double secondsTaken(const Callback& work);
// 0.5 is the median.
double percentile(std::vector<double> samples, double fraction);
// The median of that many runs.
double medianOf(int runs, const std::function<double()>& measure);

// Takes the measurement in a process of its own, as every launch of the game needs one.
Figures measureApart(Session& session, const std::function<Figures()>& measure);

struct ProcessCost {
    double seconds = 0;
    double peakMiB = 0;
};

// Runs a program that lies beside this one.
ProcessCost runProgram(const std::string& name, std::vector<std::string> arguments = {});

double residentMiB();
double peakMiB();
double cpuSeconds();

} // namespace aror
