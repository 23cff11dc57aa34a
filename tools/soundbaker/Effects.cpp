/*
 * Builds the game's effects and interface sounds from filtered noise, tones and decaying strikes.
 * A few ingredients are layered by the recipes, with Mix placing a layer at a time in seconds, and
 * EffectClips pairs each recipe with its name, playback and level. Bake scales the finished
 * signal, so the factors in a recipe set the balance between its layers and not the final
 * loudness. Recipes for loops must also join end to start.
 */
#include "Effects.h"

#include "Filters.h"
#include "Tones.h"

namespace torvane {
namespace {

// Ingredients

/// A weight landing: a low tone that drops in pitch.
Signal Thump(double pitch, double decay) {
    // Starts an octave up, so a pitch of 48 begins at 96 and sinks. Eight decays of length leave
    // the tail time to die away before the signal ends.
    return Glide(8 * decay, Settle(2 * pitch, pitch, decay / 3), {1, 0.3}) * Strike(0.003, decay);
}

Signal Burst(const Noise& noise, double low, double high, double attack, double decay) {
    return noise.Band(attack + 8 * decay, low, high) * Strike(attack, decay);
}

/// Struck metal, whose modes are no multiples of one another.
Signal Clang(double pitch, double decay) {
    // Starts empty and grows as layers are mixed in. Higher modes are fainter and shorter: the one
    // at 2.65 has a strength of 0.19 against 0.5 for the first, and 0.61 of its decay.
    Signal clang;
    for (double mode : {1.0, 1.59, 2.14, 2.65, 3.5, 4.83, 6.27})
        clang.Mix(0, Sine(8 * decay, pitch * mode, decay / std::sqrt(mode)) * (0.5 / mode));
    return clang;
}

/// A lock snapping home.
Signal Latch(const Noise& noise, double pitch) {
    // The parts scale with one pitch: 95 gives a thump at 95 Hz, a clang at about 350 and noise
    // from 950 up. The pitch has to stay below 500, or the noise band would turn inside out.
    return Thump(pitch, 0.05) + Clang(3.7 * pitch, 0.05) + Burst(noise, 10 * pitch, 5000, 0.001, 0.012) * 0.4;
}

/// An electric actuator that spins up, runs and winds down.
Signal Motor(const Noise& noise, double seconds, double pitch) {
    // The same curve shapes both speed and loudness, so the whine climbs from 0.6 of its pitch as
    // it fades in and sinks again as it fades out. It rises for 0.2 s and falls for 0.25 s, so
    // `seconds` should be longer than 0.45.
    const auto running = Hold(0.2, seconds - 0.25, 0.25);
    const auto load = noise.Drift(seconds, 5, 0.008);
    const auto speed = [&](double t) { return pitch * (0.6 + 0.4 * running(t)) * load(t); };
    const Signal whine = Glide(seconds, speed, {0.5, 0.7, 0.3, 0.45, 0.12, 0.2, 0.05, 0.1});
    return (whine + noise.Band(seconds, 500, 3500) * Throb(31, 0.5) * 0.3) * running;
}

/// Pieces of metal coming down, ever fewer and fainter.
Signal Debris(Noise& noise, double seconds, int pieces) {
    Signal debris;
    for (int i = 0; i < pieces; ++i) {
        // Squaring crowds the pieces towards the start: a draw of 0.5 lands at a quarter of the
        // time, so half of them are expected by then. That piece keeps 0.775 of its strength, and
        // the last ones about 0.1.
        const double age = std::pow(noise.Between(0, 1), 2);
        const double pitch = noise.Between(180, 1500);
        debris.Mix(age * seconds, Clang(pitch, noise.Between(0.02, 0.09)) * (1 - 0.9 * age));
    }
    return debris;
}

// Adds an echo, takes out what lies below 25 Hz and ends the sound at `seconds`, however long the
// echo or the layers run.
Signal Outdoors(const Signal& sound, double seconds, double echo) {
    return HighPass(sound + Reverb(sound, seconds / 2, 2) * echo, 25).Ended(seconds, seconds / 3);
}

// Engines. Whole seconds and whole hertz close a loop exactly.

/// The game plays this at 0.55 to 1.65 times its pitch, so the whine sits low enough not to pierce at full power.
Signal Turbine(Noise& noise) {
    constexpr double Length = 6;
    const Signal rumble = noise.Band(Length, 45, 190) * noise.Drift(Length, 7, 0.08);
    const Signal roar = noise.Band(Length, 160, 900) * noise.Drift(Length, 13, 0.05);
    const Signal exhaust = noise.Band(Length, 700, 2800) * 0.38 + noise.Band(Length, 2500, 7500) * 0.12;
    // Tones 1 Hz apart beat once a second, six whole beats in the loop, so the beat also closes.
    const Signal shaft = Tone(Length, 117, {0.25, 0.22, 0.14, 0.14, 0.06, 0.09}) + Tone(Length, 118, {0.08, 0.05});
    // The fan and the compressor run at 12 and 19 times the shaft's 117 Hz. A new shaft pitch
    // needs new values for both if they are to stay in tune with it.
    const Signal fan = Tone(Length, 1404, {0.3, 0.1, 0.03}) * noise.Drift(Length, 23, 0.2);
    const Signal compressor = Tone(Length, 2223, {0.2, 0.05}) * noise.Drift(Length, 37, 0.25);
    return rumble * 0.8 + roar * 0.85 + exhaust + shaft + fan + compressor;
}

/// Two propellers slightly out of step, which makes the drone beat.
Signal Propeller(Noise& noise) {
    constexpr double Length = 6;
    const auto blades = [](double rate) { return Tone(Length, rate, {0.8, 1, 0.7, 0.5, 0.35, 0.25, 0.16, 0.1, 0.07}); };
    const Signal wash = noise.Band(Length, 200, 1800) * Throb(68, 0.8) + noise.Band(Length, 50, 220);
    // The half hertz closes because the loop has an even number of seconds: 68.5 Hz makes 411
    // cycles in six. The beat against 68 Hz comes every two seconds, and the wash throbs in step
    // with the first propeller.
    return blades(68) + blades(68.5) * 0.4 + wash * 0.45 + Tone(Length, 1530, {0.05, 0.015});
}

Signal Afterburner(Noise& noise) {
    constexpr double Length = 5;
    return noise.Band(Length, 30, 130) * noise.Drift(Length, 14, 0.18) +
           noise.Band(Length, 110, 600) * noise.Drift(Length, 29, 0.2) * 0.7 +
           noise.Crackle(Length, 350, 250, 2600) * 0.3;
}

Signal Rocket(Noise& noise) {
    constexpr double Length = 4;
    return noise.Band(Length, 45, 300) * 0.8 + noise.Band(Length, 300, 2200) * noise.Drift(Length, 40, 0.15) * 0.8 +
           noise.Band(Length, 2000, 8000) * 0.25 + noise.Crackle(Length, 700, 600, 5000) * 0.35;
}

// Airframe and deck

Signal Gear(Noise& noise) {
    Signal gear = Latch(noise, 95) * 0.7;
    // The motor runs from 0.08 to 2.48 s and stops just as the second lock falls; the first falls
    // at 2.3, while it is winding down. A change of its length means moving both.
    gear.Mix(0.08, Motor(noise, 2.4, 150) * 0.25);
    gear.Mix(0.15, noise.Band(2.3, 60, 350) * Hold(0.8, 1.7, 0.6) * 0.12);
    gear.Mix(2.3, Latch(noise, 62));
    gear.Mix(2.48, Latch(noise, 74) * 0.75);
    return gear.Ended(3, 0.2);
}

Signal Flaps(Noise& noise) {
    constexpr double Length = 2;
    // The noise throbs at 41 Hz, a fifth of the tone's 205, so the two stay in step. Both make
    // whole cycles in two seconds.
    return Tone(Length, 205, {0.5, 0.8, 0.3, 0.4, 0.1, 0.15, 0.04}) * noise.Drift(Length, 18, 0.08) +
           noise.Band(Length, 600, 3200) * Throb(41, 0.5) * 0.3;
}

/// The canopy travels for two seconds, then locks and seals.
Signal Canopy(Noise& noise) {
    Signal canopy = Motor(noise, 1.95, 240) * 0.22;
    // Falls while the motor, which ends at 1.95, is already winding down, so no silence parts the
    // two.
    canopy.Mix(1.85, Latch(noise, 85));
    canopy.Mix(1.95, Burst(noise, 2000, 7000, 0.03, 0.1) * 0.1);
    return canopy.Ended(2.4, 0.2);
}

/// The holdback lets go, the shuttle runs down its track and slams into the water brake.
Signal Catapult(Noise& noise) {
    constexpr double Stroke = 1.9;
    // The pitch climbs steadily from 45 Hz to 292 at the end of the stroke.
    const Signal shuttle = Glide(Stroke, [](double t) { return 45 + 130 * t; }, {1, 0.6, 0.5, 0.3, 0.2, 0.1});
    Signal launch = Latch(noise, 55) * 1.6 + Burst(noise, 1500, 8000, 0.05, 0.7) * 0.35;
    launch.Mix(0, (shuttle * 0.25 + noise.Band(Stroke, 90, 1300) * 0.5) * Hold(1.5, Stroke - 0.1, 0.1));
    // The slam comes 0.1 s before the stroke ends, at the moment the run begins to fade, and so
    // covers the fade.
    launch.Mix(Stroke - 0.1, Thump(44, 0.2) * 2.2 + Clang(130, 0.22) + Burst(noise, 60, 700, 0.003, 0.12));
    launch.Mix(Stroke, Burst(noise, 1200, 6000, 0.1, 0.5) * 0.25);
    return Outdoors(launch.Saturated(2), 4, 0.2);
}

/// The hook bites, the cable twangs, and the arresting engine slows as it pays out.
Signal Wire(Noise& noise) {
    const Signal bite = Latch(noise, 60) * 1.5 + Clang(310, 0.15);
    const Signal twang = Glide(2, Settle(190, 85, 0.15), {1, 0.6, 0.5, 0.3, 0.25}) * Strike(0.004, 0.25);
    const Signal sheaves = Glide(2.6, Settle(620, 70, 1.1), {0.6, 0.4, 0.3, 0.15, 0.1}) * noise.Drift(2.6, 45, 0.25);
    // Fades from 0.6 s to the end at 2.6 s, while the sheaves sink from 620 Hz towards 70: the
    // pull weakens as the speed drops.
    const Signal runOut = (sheaves + noise.Band(2.6, 150, 2400) * 0.7) * Hold(0.15, 0.6, 2);
    return Outdoors((bite + twang * 0.5 + runOut * 0.4).Saturated(1.5), 3, 0.15);
}

/// The main tyres chirp one after the other.
Signal Skid(Noise& noise) {
    const auto chirp = [&](double pitch, double decay) {
        const auto judder = noise.Drift(1, pitch / 8, 0.025);
        const auto slip = Settle(pitch, 0.75 * pitch, 0.25);
        // The squeal slides down to three quarters of its pitch, from 1150 Hz towards about 860,
        // and the judder shakes it on the way.
        const Signal squeal = Glide(1, [&](double t) { return slip(t) * judder(t); }, {1, 0.5, 0.25, 0.08});
        return (squeal + noise.Band(1, pitch / 2, 3 * pitch) * 0.7) * Strike(0.015, decay);
    };
    // The second tyre follows 0.09 s later, lower and longer than the first.
    return (Thump(58, 0.08) * 1.3 + chirp(1150, 0.1) * 0.6).Mix(0.09, chirp(980, 0.16) * 0.5).Ended(1, 0.3);
}

Signal Beep(double seconds, double pitch) {
    // The fade ends exactly with the tone, so a beep stops without a click.
    return Tone(seconds, pitch, {1, 0.12, 0.25, 0, 0.06}) * Hold(0.008, seconds - 0.02, 0.02);
}

Signal StallAlarm(Noise& /*noise*/) {
    // The silence fixes the loop at one second. The pause between beeps is 0.09 s, and the join
    // keeps it: 0.07 s after the last beep and 0.02 before the first.
    Signal alarm = Signal::Silence(1);
    for (double at : {0.02, 0.27, 0.52, 0.77}) alarm.Mix(at, Beep(0.16, 784));
    return alarm;
}

/// Falling pairs: it cannot be taken for the stall alarm, and says which way to go.
Signal AltitudeAlarm(Noise& /*noise*/) {
    Signal alarm;
    // The second beep of a pair starts as the first ends. A pair takes 0.42 s, which leaves 0.13 s
    // of silence before the next.
    for (double at : {0.0, 0.55, 1.1}) alarm.Mix(at, Beep(0.18, 988)).Mix(at + 0.18, Beep(0.24, 659));
    return alarm;
}

// Mishaps

Signal Crash(Noise& noise) {
    const Signal impact = Thump(48, 0.22) * 2 + Burst(noise, 80, 3500, 0.002, 0.16) * 1.3 + Clang(147, 0.3);
    const Signal scrape = noise.Band(3, 250, 3200) * noise.Drift(3, 28, 0.4) + noise.Band(3, 50, 260) * 1.3;
    // The scrape swells only after the impact, and the debris is spread over two seconds beneath
    // it.
    return Outdoors((impact + scrape * Strike(0.1, 0.8) * 0.5 + Debris(noise, 2, 34) * 0.6).Saturated(2), 3.5, 0.2);
}

Signal Explosion(Noise& noise) {
    const Signal blast =
        Thump(38, 0.4) * 2 + Burst(noise, 500, 7000, 0.002, 0.11) + Burst(noise, 120, 1100, 0.005, 0.45);
    const Signal fireball = Burst(noise, 30, 220, 0.03, 1.1) * noise.Drift(5, 11, 0.25);
    const Signal fire = noise.Crackle(5, 90, 400, 4500) * Strike(0.4, 1.3) * 0.12;
    // The debris starts half a second late, so the blast does not cover its first and densest
    // pieces.
    return Outdoors((blast + fireball * 1.3 + fire).Mix(0.5, Debris(noise, 2.5, 18) * 0.15).Saturated(2), 5, 0.3);
}

Signal Splash(Noise& noise) {
    Signal splash = Thump(52, 0.16) * 1.6 + Burst(noise, 250, 4500, 0.008, 0.22) + Burst(noise, 60, 400, 0.02, 0.45);
    splash.Mix(0.25, Burst(noise, 1200, 8000, 0.4, 0.7) * noise.Drift(3, 35, 0.25) * 0.55);
    for (int bubble = 0; bubble < 90; ++bubble) {
        const double at = noise.Between(0.2, 2.6);
        const double pitch = noise.Between(280, 1300);
        // The bubbles rise in pitch to 1.8 times their start, and later ones are fainter: the
        // factor falls from 0.33 at 0.2 s to 0.03 at 2.6 s.
        splash.Mix(at, Glide(0.15, Settle(pitch, 1.8 * pitch, 0.08)) * Strike(0.002, 0.022) * (0.4 * std::exp(-at)));
    }
    return Outdoors(splash.Saturated(2), 3.5, 0.15);
}

/// Two cracks, from the shock waves of nose and tail.
Signal SonicBoom(Noise& noise) {
    const Signal shock = Thump(46, 0.07) * 2.5 + Burst(noise, 120, 4000, 0.001, 0.025) * 1.5;
    Signal boom = shock + Burst(noise, 30, 240, 0.15, 0.6) * 0.55;
    // The second crack is the same signal as the first, 0.14 s later, so the pair matches exactly.
    return Outdoors(boom.Mix(0.14, shock).Saturated(2), 3, 0.3);
}

// Weather and land

Signal Wind(Noise& noise) {
    constexpr double Length = 8;
    // The bands drift at rates of their own, so they swell apart from one another and not as one
    // block.
    return noise.Band(Length, 50, 300) * noise.Drift(Length, 2, 0.12) * 0.7 +
           noise.Band(Length, 300, 900) * noise.Drift(Length, 0.9, 0.15) +
           noise.Band(Length, 900, 2200) * noise.Drift(Length, 0.6, 0.2) * 0.45 + noise.Band(Length, 2000, 7000) * 0.12;
}

Signal Rain(Noise& noise) {
    constexpr double Length = 6;
    // Two crackles stand for the drops: a dense high one and a sparse lower one.
    return noise.Band(Length, 700, 7000) * noise.Drift(Length, 1, 0.06) + noise.Band(Length, 120, 700) * 0.4 +
           noise.Crackle(Length, 260, 1500, 6000) * 0.55 + noise.Crackle(Length, 70, 350, 1400) * 0.3;
}

/// A tearing crack, then rolls that arrive from ever farther along the bolt, each one duller.
Signal Thunder(Noise& noise) {
    Signal thunder = noise.Crackle(2, 500, 250, 4500) * Strike(0.02, 0.25) * 0.7;
    // Random steps of 0.25 to 0.8 s give between 6 and 18 rolls.
    for (double at = 0.08; at < 4.5; at += noise.Between(0.25, 0.8)) {
        // The upper limit of the band sinks with time, from about 730 Hz for the first roll to
        // about 210 at 4 s. By then the loudness below is down to 0.16.
        const Signal roll = Burst(noise, 35, 130 + 700 / (1 + 2 * at), 0.05 + 0.06 * at, 0.6);
        thunder.Mix(at, roll * noise.Drift(5, 14 - at, 0.3) * std::exp(-at / 2.2));
    }
    return Outdoors(thunder.Saturated(2), 7, 0.4);
}

Signal Volcano(Noise& noise) {
    constexpr double Length = 8;
    Signal volcano = noise.Band(Length, 28, 110) * noise.Drift(Length, 3, 0.2) +
                     noise.Band(Length, 100, 500) * noise.Drift(Length, 6, 0.3) * 0.45 +
                     noise.Crackle(Length, 40, 200, 1800) * 0.12;
    // The last burst starts at 5.6 s and runs to 9.24, beyond the loop's 8 s. Wrapped brings the
    // overhang back to the start, so that the tail is not cut at the join.
    for (double at : {0.9, 3.7, 5.6}) volcano.Mix(at, Burst(noise, 40, 300 + 60 * at, 0.04, 0.45) * 1.1);
    return volcano.Wrapped(Length);
}

// Interface

Signal Pip(double pitch, double decay) {
    return Tone(8 * decay, pitch, {1, 0.15}) * Strike(0.0015, decay);
}

Signal Click(Noise& noise) {
    return (Pip(880, 0.018) + Pip(1320, 0.01) * 0.5 + Burst(noise, 1500, 6000, 0.0005, 0.002) * 0.2).Ended(0.15, 0.03);
}

Signal Hover(Noise& /*noise*/) {
    return Pip(1175, 0.009).Ended(0.08, 0.02);
}

Signal Switch(Noise& noise) {
    const Signal snap = Burst(noise, 1200, 6000, 0.0005, 0.004) * 0.6 + Clang(950, 0.008) + Pip(210, 0.012);
    // A fainter snap comes 0.035 s ahead of the full one, like a lever leaving one stop and
    // reaching the next.
    return (snap * 0.4).Mix(0.035, snap).Ended(0.15, 0.03);
}

Signal Refused(Noise& /*noise*/) {
    // Two falling beeps, the second starting 0.03 s after the first has ended.
    return Beep(0.09, 311).Mix(0.12, Beep(0.16, 233));
}

Signal Typing(Noise& noise) {
    constexpr double Length = 1.5;
    constexpr int Keys = 24;
    Signal typing;
    for (int key = 0; key < Keys; ++key) {
        // Each key has a slot of 0.0625 s and falls between 0.3 and 0.6 of the way into it. The
        // rhythm is uneven, yet two taps are never closer than 0.7 of a slot, about 0.044 s.
        const double at = (key + noise.Between(0.3, 0.6)) * Length / Keys;
        const double pitch = noise.Between(1500, 1750);
        const Signal tap = Pip(pitch, 0.004) + Burst(noise, pitch / 2, 5000, 0.0005, 0.003) * 0.4;
        typing.Mix(at, tap * noise.Between(0.6, 1));
    }
    // The last tap can start as late as 1.475 s and ring past the end, so its tail has to go round
    // to the start.
    return typing.Wrapped(Length);
}

Clip Mono(const char* name, Playback played, double level, Signal (*recipe)(Noise&)) {
    // The recipe is captured by value, because the clip and its Render outlive this call.
    return {name, played, level, [=](Noise& noise) { return Channels{recipe(noise)}; }};
}

} // namespace

std::vector<Clip> EffectClips() {
    using enum Playback;
    // Entries marked Loop also face Inspect's seam test, so their recipes must meet end to start;
    // the Once entries are spared it.
    return {
        Mono("Effects/Turbine", Loop, -23, Turbine),
        Mono("Effects/Propeller", Loop, -21, Propeller),
        Mono("Effects/Afterburner", Loop, -21, Afterburner),
        Mono("Effects/Rocket", Loop, -20, Rocket),
        Mono("Effects/Gear", Once, -22, Gear),
        Mono("Effects/Flaps", Loop, -28, Flaps),
        Mono("Effects/Canopy", Once, -24, Canopy),
        Mono("Effects/Catapult", Once, -15, Catapult),
        Mono("Effects/Wire", Once, -16, Wire),
        Mono("Effects/Skid", Once, -19, Skid),
        Mono("Effects/StallAlarm", Loop, -21, StallAlarm),
        Mono("Effects/AltitudeAlarm", Once, -21, AltitudeAlarm),
        Mono("Effects/Crash", Once, -14, Crash),
        Mono("Effects/Explosion", Once, -12, Explosion),
        Mono("Effects/Splash", Once, -15, Splash),
        Mono("Effects/SonicBoom", Once, -13, SonicBoom),
        Mono("Effects/Wind", Loop, -26, Wind),
        Mono("Effects/Rain", Loop, -28, Rain),
        Mono("Effects/Thunder", Once, -14, Thunder),
        Mono("Effects/Volcano", Loop, -17, Volcano),
        Mono("Interface/Click", Once, -32, Click),
        Mono("Interface/Hover", Once, -43, Hover),
        Mono("Interface/Switch", Once, -31, Switch),
        Mono("Interface/Refused", Once, -23, Refused),
        Mono("Interface/Typing", Loop, -35, Typing),
    };
}

} // namespace torvane
