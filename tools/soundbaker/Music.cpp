/*
 * Turns a written score into stereo clips in two stages. Reading comes first: chords become bars
 * of frequencies, and each voice's words become timed notes that may refer to those bars.
 * Rendering happens later, when a clip's function is called: every note is played with small
 * random deviations, a shared hall is added, and the result is either faded out or folded into a
 * loop. Errors in the notation are thrown while reading, before any sound is made.
 */
#include "Music.h"

#include "Filters.h"
#include "Instruments.h"
#include "Tones.h"

#include <regex>
#include <sstream>
#include <yaml-cpp/yaml.h>

namespace torvane {
namespace {

constexpr int BeatsInBar = 4;
constexpr double HallDecay = 3, HallShare = 0.35;

/// Frequencies, lowest first.
using Chord = std::vector<double>;

struct Note {
    double Start, Seconds, Frequency;
};

struct Voice {
    Instrument Play;
    double Gain, Pan;
    std::vector<Note> Notes;
};

struct Piece {
    double Beat, Seconds;
    /// How long the last chord rings on; a piece without such an ending loops.
    double Ending;
    std::vector<Chord> Bars;
    std::vector<Voice> Voices;
};

// Drops empty words and lone bar lines, so that extra spaces and `|` serve only the layout.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);)
        if (!word.empty() && word != "|") words.push_back(word);
    return words;
}

double FrequencyOf(const std::string& name, const YAML::Node& source) {
    static const std::regex pattern("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, pattern)) throw YAML::Exception(source.Mark(), name + " is not a note");
    // The position in the string is the number of semitones above C, the gaps being the black
    // keys: E is 4, F 5 and B 11.
    const int letter = int(std::string_view("C D EF G A B").find(parts.str(1)));
    // For Bb3 this gives 36 + 11 - 1 = 46, eleven semitones below the A at 57, hence 233 Hz.
    const int semitones = 12 * std::stoi(parts[3]) + letter + (parts[2] == "#") - (parts[2] == "b");
    constexpr int ConcertA = 57;
    return 440 * std::exp2((semitones - ConcertA) / 12.0);
}

/// A tone is a note's name or a place in the chord.
double FrequencyOf(const std::string& tone, const Chord& chord, const YAML::Node& source) {
    // A character below `1` wraps round to a huge place. Whatever is no place in this chord is
    // read as a note name, so a `5` over a chord of three notes is refused there.
    const std::size_t place = tone.front() - '1';
    return tone.size() == 1 && place < chord.size() ? chord[place] : FrequencyOf(tone, source);
}

std::vector<Note> ReadNotes(const YAML::Node& voice, const Piece& piece) {
    const std::vector<std::string> words = Split(voice["notes"].as<std::string>(), ' ');
    if (words.empty()) throw YAML::Exception(voice.Mark(), "the voice has no notes");
    // Bars count from 1 and `until` is included: from 2 until 3 covers beats 4 up to 12. The words
    // repeat until that end, which never passes the last bar.
    const double end = BeatsInBar * std::min(voice["until"].as<std::size_t>(SIZE_MAX), piece.Bars.size());
    std::vector<Note> notes;
    double beat = BeatsInBar * (voice["from"].as<std::size_t>(1) - 1), beats = 1;
    for (std::size_t i = 0; beat < end; ++i, beat += beats) {
        const std::string& word = words[i % words.size()];
        const std::size_t colon = word.find(':');
        // A length stays in force until another is given, so in `C4:2 E4 G4` all three notes last
        // two beats.
        if (colon != std::string::npos) beats = std::atof(&word[colon + 1]);
        // Text that is no number reads as 0 and ends up here. The negated test also catches NaN;
        // without a positive length the loop would not advance.
        if (!(beats > 0)) throw YAML::Exception(voice.Mark(), word + " has no length");
        // A note takes its chord from the bar it starts in, even when held into the next.
        const Chord& chord = piece.Bars[std::size_t(beat) / BeatsInBar];
        for (const std::string& tone : Split(word.substr(0, colon), '+'))
            if (tone != "-") notes.push_back({beat * piece.Beat, beats * piece.Beat, FrequencyOf(tone, chord, voice)});
    }
    return notes;
}

Piece ReadPiece(const YAML::Node& node) {
    Piece piece{.Beat = 60 / node["tempo"].as<double>(), .Ending = node["ending"].as<double>(0)};
    // The bars must be complete before the voices are read, since ReadNotes looks up chords in
    // them.
    for (const YAML::Node& bar : node["chords"]) {
        Chord& chord = piece.Bars.emplace_back();
        for (const std::string& name : Split(bar.as<std::string>(), ' ')) chord.push_back(FrequencyOf(name, bar));
    }
    piece.Seconds = piece.Bars.size() * BeatsInBar * piece.Beat;
    for (const YAML::Node& voice : node["voices"]) {
        const Instrument instrument = FindInstrument(voice["instrument"].as<std::string>());
        if (!instrument) throw YAML::Exception(voice.Mark(), "no such instrument");
        piece.Voices.push_back({instrument, FromDecibels(voice["level"].as<double>()), voice["pan"].as<double>(0),
                                ReadNotes(voice, piece)});
    }
    return piece;
}

/// No two notes are struck quite alike, on time, or from the same spot.
void Perform(const Voice& voice, Channels& stage, Noise& noise) {
    for (const Note& note : voice.Notes) {
        const double start = note.Start + noise.Between(0.002, 0.014);
        const double touch = voice.Gain * noise.Between(0.82, 1);
        // A pan of 0 gives 45 degrees and equal sides. Sine and cosine keep the total power the
        // same wherever the note sits.
        const double angle = Tau / 8 * (1 + voice.Pan + noise.Between(-0.2, 0.2));
        const Signal sound = voice.Play(note.Frequency, note.Seconds, noise) * touch;
        stage[0].Mix(start, sound * std::cos(angle));
        stage[1].Mix(start, sound * std::sin(angle));
    }
}

Channels Render(const Piece& piece, Noise& noise) {
    Channels stage(2);
    for (const Voice& voice : piece.Voices) Perform(voice, stage, noise);
    // The bass stays out of the hall, where it would only boom.
    const Signal send = HighPass(stage[0] + stage[1], 220) * HallShare;
    // Both sides receive the same send, taken before either has any reverberation; the differing
    // sizes alone make the hall stereo.
    stage[0].Mix(0, Reverb(send, HallDecay, 1));
    stage[1].Mix(0, Reverb(send, HallDecay, 1.09));
    for (Signal& side : stage)
        side = piece.Ending > 0 ? side.Ended(piece.Seconds + piece.Ending, piece.Ending) : side.Wrapped(piece.Seconds);
    return stage;
}

} // namespace

std::vector<Clip> MusicClips(const YAML::Node& score) {
    std::vector<Clip> clips;
    for (const auto& entry : score) {
        const Piece piece = ReadPiece(entry.second);
        // The piece is captured by copy because the clip is rendered after this loop has moved on.
        clips.push_back({"Music/" + entry.first.as<std::string>(), piece.Ending > 0 ? Playback::Once : Playback::Loop,
                         entry.second["level"].as<double>(), [piece](Noise& noise) { return Render(piece, noise); }});
    }
    return clips;
}

} // namespace torvane
