// The synthesizer's voices: each renders one note into a mono buffer.
#pragma once

#include <vector>

#include "dsp.h"

namespace synth {

enum class Inst {
  Pluck,     // plucked string (Karplus-Strong)
  EPiano,    // two-operator FM electric piano
  Lead,      // two detuned saws through a swept low-pass
  Ocarina,   // soft triangle lead with vibrato
  Bass,      // saw and sub sine, filtered, short
  RoundBass, // sine bass with a little second harmonic
  Pad,       // three detuned saws, slow attack
  Mallet,    // marimba-like bar
  Bell,      // glockenspiel-like inharmonic partials
  Kick,
  Snare,
  Hat,
  OpenHat,
  Shaker,
  Clap,
  Rim,
};

// One note: start time and held length in seconds, pitch in Hz, velocity 0..1.
struct Note {
  double start = 0.0;
  double held = 0.0;
  Inst inst = Inst::Pluck;
  double hz = 440.0;
  double vel = 1.0;
  double pan = 0.0;     // -1 left .. 1 right
  double reverb = 0.0;  // send level to the reverb
  double delay = 0.0;   // send level to the delay
  double bright = 1.0;  // timbre: filter opening, pluck brightness
};

// Renders the whole sound of one note, release tail included.
std::vector<float> render_note(const Note& n, uint64_t seed);

}  // namespace synth
