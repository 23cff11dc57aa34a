/*
 * Makes radio calls from written words. While the script is read, each station becomes a speaker
 * and each of its calls a clip that holds the speaker and the text. Synthesis waits until the clip
 * is rendered: the words are spoken, trimmed, resampled, squeezed through a microphone and framed
 * by key clicks and static. The library has to be started before the first voice is registered,
 * which RadioClips sees to.
 */
#include "Radio.h"

#include "Filters.h"
#include "Tones.h"

#include <flite/flite.h>
#include <map>
#include <memory>
#include <yaml-cpp/yaml.h>

extern "C" {
// The voice libraries define these functions, but flite.h does not declare them.
cst_voice* register_cmu_us_awb(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace torvane {
namespace {

constexpr double CallLevel = -12.5, BackgroundLevel = -38;
constexpr double BandLow = 250, BandHigh = 4200;

struct Speaker {
    cst_voice* Voice;
    /// Above 1 is faster than the voice's own pace.
    double Pace;
};

Speaker ReadSpeaker(const YAML::Node& node) {
    // Each voice is registered once and shared by all the speakers that name it; a Speaker merely
    // points to it.
    static const std::map<std::string, cst_voice*> voices = {
        {"awb", register_cmu_us_awb(nullptr)},
        {"rms", register_cmu_us_rms(nullptr)},
        {"slt", register_cmu_us_slt(nullptr)},
    };
    const auto voice = voices.find(node["voice"].as<std::string>());
    if (voice == voices.end()) throw YAML::Exception(node.Mark(), "the voice must be awb, rms or slt");
    return {voice->second, node["pace"].as<double>()};
}

Signal WithoutSilentEnds(Signal speech) {
    // The floor, 40 dB below the peak, is fixed before anything is cut. In complete silence it is
    // 0, which every sample reaches, so nothing is removed.
    const auto audible = [floor = 0.01 * speech.Peak()](double sample) { return std::abs(sample) >= floor; };
    auto& samples = speech.Samples;
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    return speech;
}

Signal Speak(const Speaker& speaker, const std::string& words) {
    std::srand(1); // The voices draw their breath noise from rand().
    // Set before every call because speakers with the same voice share its features. A pace of
    // 1.25 stretches durations by 0.8.
    flite_feat_set_float(speaker.Voice->features, "duration_stretch", 1 / speaker.Pace);
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(words.c_str(), speaker.Voice),
                                                              delete_wave);
    // Linear resampling is enough: its images lie above the radio's band.
    Signal speech = Signal::Silence(double(wave->num_samples - 1) / wave->sample_rate);
    // The signal is one step shorter than the wave, so `before + 1` stays inside it.
    for (std::size_t i = 0; i < speech.Samples.size(); ++i) {
        const double place = double(i) * wave->sample_rate / SampleRate;
        const auto before = std::size_t(place);
        speech.Samples[i] = std::lerp(wave->samples[before], wave->samples[before + 1], place - before);
    }
    return WithoutSilentEnds(speech);
}

/// Narrow, bright and slightly overdriven, so that it carries over the engine.
Signal ThroughMicrophone(const Signal& speech) {
    // The second term lifts the consonants, which lie mostly above 1500 Hz.
    const Signal bright = HighPass(speech, BandLow) + HighPass(HighPass(speech, 1500), 1500) * 1.5;
    // Levelling first makes the overdrive act alike on loud and quiet voices. The last low-pass
    // removes the overtones that it adds above the band.
    return LowPass(BandPass(bright, BandLow, BandHigh).Normalised().Saturated(2.8), BandHigh).Normalised();
}

/// The key clicks, the carrier hisses under the words, and the squelch closes on a burst of static.
Signal Transmit(const Signal& speech, const Noise& noise) {
    constexpr double Lead = 0.13, Tail = 0.11;
    // With 2 s of speech the words start at 0.13 s, the key is released at 2.19 s and the closing
    // click falls at 2.28 s.
    const double release = Lead + speech.Seconds() + 0.06;
    const Signal key = noise.Band(0.08, 700, BandHigh) * Strike(0.002, 0.014);
    Signal call = key * 0.8 + noise.Band(release, BandLow, BandHigh) * Hold(0.01, release - 0.01, 0.01) * 0.03;
    call.Mix(Lead, ThroughMicrophone(speech));
    call.Mix(release, noise.Band(Tail, 900, BandHigh) * Hold(0.004, Tail - 0.02, 0.02) * 0.35);
    return call.Mix(release + Tail - 0.02, key * 0.5);
}

/// Faint static, in which far stations now and then key their microphones.
Channels Background(Noise& noise) {
    constexpr double Length = 20;
    Signal channel = noise.Band(Length, BandLow, BandHigh) * noise.Drift(Length, 1.5, 0.12) * 0.4 +
                     noise.Crackle(Length, 14, 600, BandHigh) * 0.15;
    // The bursts last at most 0.3 s, so none overlaps the next or runs past the end, which would
    // lengthen the loop.
    for (double at : {3.1, 3.5, 9.8, 15.2}) {
        const double seconds = noise.Between(0.1, 0.3);
        channel.Mix(at, noise.Band(seconds, 900, BandHigh) * Hold(0.01, seconds - 0.03, 0.03));
    }
    return {channel};
}

} // namespace

std::vector<Clip> RadioClips(const YAML::Node& script) {
    flite_init();
    std::vector<Clip> clips = {{"Effects/RadioBackground", Playback::Loop, BackgroundLevel, Background}};
    for (const auto& station : script) {
        const Speaker speaker = ReadSpeaker(station.second);
        for (const auto& call : station.second["calls"]) {
            // Speaker and words are captured by copy, since the script's nodes are gone from scope
            // when the clip is rendered.
            const auto render = [speaker, words = call.second.as<std::string>()](Noise& noise) {
                return Channels{Transmit(Speak(speaker, words), noise)};
            };
            clips.push_back({call.first.as<std::string>(), Playback::Once, CallLevel, render});
        }
    }
    return clips;
}

} // namespace torvane
