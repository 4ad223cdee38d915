/*
 * Turns raw float bytes into samples, changes them in place and shows them as bytes again. Left
 * and right samples alternate, so lengths given in seconds go through samplesIn, which keeps the
 * pairs whole. Both trimTail and setLoudness take their scale from peak.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

// Counts whole stereo frames, and at least one, so that wrap and setLoudness can divide by the
// result: 0.01 seconds are 441 frames, or 882 samples.
size_t samplesIn(double seconds)
{
    return static_cast<size_t>(std::max(1L, std::lround(seconds * Wave::rate))) * Wave::channels;
}

} // namespace

Wave Wave::fromBytes(std::string_view bytes)
{
    Wave wave;
    wave.m_samples.resize(bytes.size() / sizeof(float));
    if (!wave.m_samples.empty())
        std::memcpy(wave.m_samples.data(), bytes.data(), wave.bytes().size());
    return wave;
}

std::string_view Wave::bytes() const
{
    return {reinterpret_cast<const char*>(m_samples.data()), m_samples.size() * sizeof(float)};
}

float Wave::peak() const
{
    float peak = 0;
    for (const float sample : m_samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Wave::mix(const Wave& other)
{
    m_samples.resize(std::max(m_samples.size(), other.m_samples.size()));
    for (size_t index = 0; index < other.m_samples.size(); ++index)
        m_samples[index] += other.m_samples[index];
}

void Wave::wrap(double seconds)
{
    const size_t length = samplesIn(seconds);
    // A tail longer than the loop folds over it repeatedly: with a length of 4, samples 5 and 9
    // both land on 1.
    for (size_t index = length; index < m_samples.size(); ++index)
        m_samples[index % length] += m_samples[index];
    m_samples.resize(length);
}

void Wave::trimTail()
{
    // Relative to the peak, so quiet sounds keep their tails too. In pure silence the limit is 0,
    // nothing lies below it, and the length stays.
    const float inaudible = peak() / 300;
    size_t length = m_samples.size();
    while (length > 0 && std::abs(m_samples[length - 1]) < inaudible)
        --length;
    m_samples.resize(length - length % channels);

    const size_t fade = std::min(m_samples.size(), samplesIn(0.01));
    for (size_t index = 0; index < fade; ++index)
        m_samples[m_samples.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
}

void Wave::setLoudness(double decibels, double window)
{
    constexpr double ceiling = 0.75; // The encoder overshoots a little.

    const size_t length = samplesIn(window);
    double energy = 0;
    double loudest = 0;
    for (size_t index = 0; index < m_samples.size(); ++index) {
        // A running sum over the window: the newest square comes in, and the one that has just
        // left goes out.
        energy += std::pow(m_samples[index], 2) - (index >= length ? std::pow(m_samples[index - length], 2) : 0);
        loudest = std::max(loudest, energy);
    }
    const double level = std::sqrt(loudest / static_cast<double>(length));
    // For -20 decibels the aim is 0.1. A level of 0.05 asks for a gain of 2, but a peak of 0.5
    // allows only 1.5.
    const auto gain = static_cast<float>(std::min(std::pow(10, decibels / 20) / level, ceiling / peak()));
    for (float& sample : m_samples)
        sample *= gain;
}

} // namespace bake
