// Small DSP toolbox for the music and effect synthesizer: a seeded noise source,
// band-limited oscillators, a state-variable filter, envelopes, a stereo reverb
// and a ping-pong delay. Everything is deterministic: the same build renders the
// same samples on every run.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;  // samples per second
constexpr double kPi = 3.14159265358979323846;

// xorshift64* generator; every random draw of the synthesizer comes from one.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint64_t next_u64() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 2685821657736338717ull;
  }
  double uniform() { return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0); }
  double uniform(double a, double b) { return a + (b - a) * uniform(); }
  double noise() { return 2.0 * uniform() - 1.0; }
  int below(int n) { return static_cast<int>(uniform() * n); }

 private:
  uint64_t s_;
};

inline double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double db_gain(double db) { return std::pow(10.0, db / 20.0); }

// PolyBLEP residual that removes most of the aliasing of a hard edge.
inline double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Phase accumulator with band-limited saw and square outputs.
struct Osc {
  double phase = 0.0;  // 0..1
  double saw(double hz) {
    const double dt = hz / kRate;
    double v = 2.0 * phase - 1.0 - poly_blep(phase, dt);
    advance(dt);
    return v;
  }
  double square(double hz, double width = 0.5) {
    const double dt = hz / kRate;
    double v = phase < width ? 1.0 : -1.0;
    v += poly_blep(phase, dt);
    v -= poly_blep(std::fmod(phase + 1.0 - width, 1.0), dt);
    advance(dt);
    return v;
  }
  double triangle(double hz) {
    const double v = 4.0 * std::fabs(phase - 0.5) - 1.0;
    advance(hz / kRate);
    return v;
  }
  double sine(double hz) {
    const double v = std::sin(2.0 * kPi * phase);
    advance(hz / kRate);
    return v;
  }
  void advance(double dt) {
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
  }
};

// Topology-preserving state-variable filter (low, band and high outputs).
struct Svf {
  double ic1 = 0.0, ic2 = 0.0;
  double a1 = 0.0, a2 = 0.0, a3 = 0.0, k = 1.0;
  double low = 0.0, band = 0.0, high = 0.0;
  void set(double cutoff_hz, double q) {
    cutoff_hz = std::clamp(cutoff_hz, 10.0, kRate * 0.45);
    const double g = std::tan(kPi * cutoff_hz / kRate);
    k = 1.0 / q;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  void tick(double v0) {
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    low = v2;
    band = v1;
    high = v0 - k * v1 - v2;
  }
};

// Attack-decay-sustain-release level at time t (s) of a note held for `held` s.
inline double adsr(double t, double held, double a, double d, double s, double r) {
  auto level = [&](double x) {
    if (x < a) return x / a;
    if (x < a + d) return 1.0 - (1.0 - s) * (x - a) / d;
    return s;
  };
  if (t < held) return level(t);
  const double start = level(held);
  const double x = (t - held) / r;
  return x >= 1.0 ? 0.0 : start * (1.0 - x) * (1.0 - x);
}

// Stereo reverb after the classic eight-comb, four-allpass design.
class Reverb {
 public:
  Reverb(double room, double damp) : room_(room), damp_(damp) {
    const std::array<int, 8> combs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const std::array<int, 4> alls{556, 441, 341, 225};
    for (int ch = 0; ch < 2; ++ch) {
      for (int c : combs) comb_[ch].push_back(Line(c + ch * 23));
      for (int a : alls) all_[ch].push_back(Line(a + ch * 23));
    }
  }
  void process(float in, float& out_l, float& out_r) {
    const double x = in * 0.015;
    double out[2] = {0.0, 0.0};
    for (int ch = 0; ch < 2; ++ch) {
      for (Line& c : comb_[ch]) {
        const double y = c.buf[c.pos];
        c.store = y * (1.0 - damp_) + c.store * damp_;
        c.buf[c.pos] = static_cast<float>(x + c.store * room_);
        c.pos = (c.pos + 1) % c.buf.size();
        out[ch] += y;
      }
      for (Line& a : all_[ch]) {
        const double b = a.buf[a.pos];
        a.buf[a.pos] = static_cast<float>(out[ch] + b * 0.5);
        a.pos = (a.pos + 1) % a.buf.size();
        out[ch] = b - out[ch];
      }
    }
    out_l = static_cast<float>(out[0]);
    out_r = static_cast<float>(out[1]);
  }

 private:
  struct Line {
    explicit Line(int n) : buf(static_cast<size_t>(n), 0.0f) {}
    std::vector<float> buf;
    size_t pos = 0;
    double store = 0.0;
  };
  double room_, damp_;
  std::vector<Line> comb_[2], all_[2];
};

// Ping-pong delay with a darkening feedback path.
class PingPong {
 public:
  PingPong(double seconds, double feedback)
      : n_(static_cast<size_t>(seconds * kRate)), fb_(feedback), l_(n_, 0.0f), r_(n_, 0.0f) {}
  void process(float in, float& out_l, float& out_r) {
    const float dl = l_[pos_], dr = r_[pos_];
    lp_l_ += 0.35 * (dl - lp_l_);
    lp_r_ += 0.35 * (dr - lp_r_);
    l_[pos_] = static_cast<float>(in + lp_r_ * fb_);
    r_[pos_] = static_cast<float>(lp_l_ * fb_);
    pos_ = (pos_ + 1) % n_;
    out_l = dl;
    out_r = dr;
  }

 private:
  size_t n_;
  double fb_;
  std::vector<float> l_, r_;
  size_t pos_ = 0;
  double lp_l_ = 0.0, lp_r_ = 0.0;
};

}  // namespace synth
