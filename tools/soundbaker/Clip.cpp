/*
 * Turns a clip's recipe into a sound file and judges the result. Bake renders and scales the
 * signal, writes it and reads it back, so that Inspect measures the decoded sound rather than the
 * rendered one. A clip that fails Inspect has already been written and stays on disk.
 */
#include "Clip.h"

#include "Ogg.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace torvane {
namespace {

constexpr double LoudnessWindow = 0.4;
/// In decibels; encoding overshoots by one or two.
constexpr double PeakCeiling = -3;
constexpr double LargestSeam = 4;

double Peak(const Channels& channels) {
    return std::ranges::max(channels, {}, &Signal::Peak).Peak();
}

double Loudness(const Channels& channels) {
    // Keeps a running sum of squares over the window. A shorter clip is still divided by the whole
    // window: 0.1 s at a constant 1 gives 0.5.
    const std::size_t window = SamplesIn(LoudnessWindow);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < channels.front().Samples.size(); ++i) {
        for (const Signal& channel : channels) {
            energy += std::pow(channel.Samples[i], 2);
            if (i >= window) energy -= std::pow(channel.Samples[i - window], 2);
        }
        most = std::max(most, energy);
    }
    return std::sqrt(most / (window * channels.size()));
}

/// The jump from a loop's last sample to its first, as a multiple of the usual step between samples.
double Seam(const Signal& loop) {
    Signal steps;
    for (std::size_t i = 1; i < loop.Samples.size(); ++i)
        steps.Samples.push_back(loop.Samples[i] - loop.Samples[i - 1]);
    return std::abs(loop.Samples.front() - loop.Samples.back()) / steps.Rms();
}

void Inspect(const Clip& clip, const Channels& heard) {
    fmt::print("{:26} {:5.1f} s   level {:5.1f} dB   peak {:5.1f} dB", clip.Name, heard.front().Seconds(),
               ToDecibels(Loudness(heard)), ToDecibels(Peak(heard)));
    // Takes the channel with the worst seam, as one clicking side is enough to hear.
    const double seam = clip.Played == Playback::Loop ? Seam(std::ranges::max(heard, {}, Seam)) : 0;
    fmt::print("{}\n", clip.Played == Playback::Loop ? fmt::format("   seam {:.1f}", seam) : "");
    if (Peak(heard) >= 1) throw std::runtime_error(clip.Name + " clips");
    if (seam > LargestSeam) throw std::runtime_error(clip.Name + " clicks where it loops");
}

} // namespace

void Bake(const Clip& clip, const std::filesystem::path& folder) {
    Noise noise(clip.Name);
    Channels channels = clip.Render(noise);
    // Written as a negation so that NaN fails too; the division below needs a loudness above zero.
    if (!(Loudness(channels) > 0)) throw std::runtime_error(clip.Name + " is silent");
    // The smaller gain wins. A clip at -20 dB with peaks at -6 dB and a Level of -14 wants 6 dB
    // but gets 3, and comes out at -17.
    const double gain =
        std::min(FromDecibels(clip.Level) / Loudness(channels), FromDecibels(PeakCeiling) / Peak(channels));
    for (Signal& channel : channels) channel = channel * gain;

    const std::filesystem::path file = folder / (clip.Name + ".ogg");
    std::filesystem::create_directories(file.parent_path());
    WriteOgg(file, channels);
    Inspect(clip, ReadOgg(file));
}

} // namespace torvane
