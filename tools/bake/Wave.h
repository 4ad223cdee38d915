#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Stereo sound, as interleaved samples between -1 and 1.
class Wave {
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    static Wave fromBytes(std::string_view bytes);
    std::string_view bytes() const;

    double seconds() const { return static_cast<double>(m_samples.size()) / (rate * channels); }
    float peak() const;

    void mix(const Wave& other);

    // Cuts it to the length of a loop, and lets what rang on beyond that sound over the start.
    void wrap(double seconds);

    // Cuts off an inaudible tail, and ends without a click.
    void trimTail();

    // Brings its loudest stretch of `window` seconds to this RMS level, as far as the peaks leave room.
    void setLoudness(double decibels, double window);

private:
    std::vector<float> m_samples;
};

} // namespace bake
