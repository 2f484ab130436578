/*
 * Turns tagged text into lines of styled runs, places those runs and maps pointer presses to
 * links. Changes to the markup or the default colour go through parse(), which rebuilds lines_
 * from the whole source and marks the placement stale by setting placed_width_ to -1. place_runs()
 * later measures and positions the runs, and does so again only when the width differs from the
 * one it last used. lines() calls it first, so link_at() and outside readers get current rects.
 */
#include "engine/ui/RichTextLabel.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"white", Color::rgb8(255, 255, 255)}, {"black", Color::rgb8(0, 0, 0)},
    {"red", Color::rgb8(255, 0, 0)},       {"lime", Color::rgb8(0, 255, 0)},
    {"green", Color::rgb8(0, 128, 0)},     {"blue", Color::rgb8(0, 0, 255)},
    {"yellow", Color::rgb8(255, 255, 0)},  {"cyan", Color::rgb8(0, 255, 255)},
    {"aqua", Color::rgb8(0, 255, 255)},    {"magenta", Color::rgb8(255, 0, 255)},
    {"fuchsia", Color::rgb8(255, 0, 255)}, {"gray", Color::rgb8(128, 128, 128)},
    {"grey", Color::rgb8(128, 128, 128)},  {"silver", Color::rgb8(192, 192, 192)},
    {"maroon", Color::rgb8(128, 0, 0)},    {"olive", Color::rgb8(128, 128, 0)},
    {"navy", Color::rgb8(0, 0, 128)},      {"purple", Color::rgb8(128, 0, 128)},
    {"teal", Color::rgb8(0, 128, 128)},    {"orange", Color::rgb8(255, 165, 0)},
    {"pink", Color::rgb8(255, 192, 203)},  {"gold", Color::rgb8(255, 215, 0)},
};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Names match in any letter case, so "Red" finds "red"; anything not in the table is tried as a
// hex code. parse() treats an empty result as an unknown tag.
std::optional<Color> RichTextLabel::named_color(std::string_view name) {
    const std::string key = lower(name);
    for (const auto& nc : kNamedColors)
        if (nc.name == key) return nc.color;
    return Color::from_hex(name);
}

void RichTextLabel::set_text(std::string markup) {
    text_ = std::move(markup);
    parse();
}

// The whole source is parsed again, so a tag left open earlier still applies: "[color=red]a"
// followed by "b" gives one red run "ab".
void RichTextLabel::append_text(std::string_view markup) {
    text_ += markup;
    parse();
}

void RichTextLabel::set_default_color(Color c) {
    default_color_ = c;
    parse();
}

void RichTextLabel::set_font_size(int px) {
    font_size_ = px;
    // The cache is keyed by width alone and would not notice a new font size, so it is reset here.
    placed_width_ = -1;
}

const std::vector<RichTextLabel::Line>& RichTextLabel::lines() const {
    place_runs();
    return lines_;
}

void RichTextLabel::parse() {
    lines_.assign(1, Line{});
    // The default colour is the bottom of the stack and is never popped, so colors.back() is valid
    // even after a stray [/color].
    std::vector<Color> colors{default_color_};
    int center_depth = 0;
    std::string url;                        // target of the open link
    bool url_from_text = false;             // [url] without a target: the text is the target
    std::size_t url_line = 0, url_run = 0;  // where the open link's runs start
    bool line_started = false;

    auto add_text = [&](std::string_view s) {
        if (s.empty()) return;
        Line& line = lines_.back();
        // The first text on a line fixes its alignment; a [center] that comes after text on the
        // same line affects only the lines below.
        if (!line_started) {
            line.centered = center_depth > 0;
            line_started = true;
        }
        // Text with the same colour and link extends the last run, so a literal bracket or an
        // unknown tag does not split it.
        if (!line.runs.empty() && line.runs.back().color == colors.back() &&
            line.runs.back().url == url) {
            line.runs.back().text += s;
        } else {
            line.runs.push_back({std::string(s), colors.back(), url, {}});
        }
    };
    auto new_line = [&] {
        if (!line_started) lines_.back().centered = center_depth > 0;
        lines_.push_back({});
        line_started = false;
    };
    // Ends the open link, if there is one. For [url] without a target, the text of its runs is
    // joined and written back to each of them as the target; a line break adds nothing, so "ab"
    // split over two lines still links to "ab".
    auto close_url = [&] {
        if (url_from_text) {
            std::string target;
            // Only the line where the link opened can hold earlier runs, so url_run applies there
            // and later lines start at 0.
            for (std::size_t l = url_line; l < lines_.size(); ++l)
                for (std::size_t r = (l == url_line ? url_run : 0); r < lines_[l].runs.size(); ++r)
                    target += lines_[l].runs[r].text;
            for (std::size_t l = url_line; l < lines_.size(); ++l)
                for (std::size_t r = (l == url_line ? url_run : 0); r < lines_[l].runs.size(); ++r)
                    lines_[l].runs[r].url = target;
        }
        url.clear();
        url_from_text = false;
    };

    const std::string_view src = text_;
    std::size_t i = 0;
    std::string plain;
    auto flush = [&] {
        add_text(plain);
        plain.clear();
    };
    while (i < src.size()) {
        const char c = src[i];
        if (c == '\n') {
            flush();
            new_line();
            ++i;
            continue;
        }
        if (c != '[') {
            plain += c;
            ++i;
            continue;
        }
        const std::size_t close = src.find(']', i + 1);
        if (close == std::string_view::npos) {
            plain += src.substr(i);
            break;
        }
        const std::string_view tag = src.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "lb") {
            plain += '[';
        } else if (tag == "rb") {
            plain += ']';
        } else if (tag == "center") {
            flush();
            ++center_depth;
        } else if (tag == "/center") {
            flush();
            center_depth = std::max(0, center_depth - 1);
        } else if (tag.starts_with("color=")) {
            // The colour is resolved before anything is flushed or pushed, so a bad name leaves
            // the stack alone and the tag stays as text.
            if (auto col = named_color(tag.substr(6))) {
                flush();
                colors.push_back(*col);
            } else {
                known = false;
            }
        } else if (tag == "/color") {
            flush();
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "url" || tag.starts_with("url=")) {
            // Pending text must be flushed while the old target is still set. Links do not nest: a
            // new one closes the one before it.
            flush();
            close_url();
            url_from_text = tag == "url";
            // The real target is known only at the end of the link. The non-empty placeholder
            // keeps its runs from merging with plain text before them, so url_run points at the
            // link's first run.
            url = url_from_text ? std::string(" ") : std::string(tag.substr(4));
            url_line = lines_.size() - 1;
            url_run = lines_.back().runs.size();
        } else if (tag == "/url") {
            flush();
            close_url();
        } else {
            known = false;
        }
        if (!known) plain += src.substr(i, close - i + 1);
        i = close + 1;
    }
    flush();
    // A link still open at the end of the source is closed here, so its runs get their target too.
    close_url();
    placed_width_ = -1;
}

void RichTextLabel::place_runs() const {
    const float width = size().x;
    if (width == placed_width_) return;
    placed_width_ = width;
    const float lh = text_metrics().line_height(font_size_);
    auto& lines = const_cast<std::vector<Line>&>(lines_);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float line_width = 0;
        for (auto& run : lines[l].runs) {
            run.rect.size = {text_metrics().measure(run.text, font_size_).x, lh};
            line_width += run.rect.size.x;
        }
        // A 300 px line in a 400 px label starts at 50; a 500 px line starts at -50 and overhangs
        // both sides equally.
        float x = lines[l].centered ? (width - line_width) * 0.5f : 0.0f;
        for (auto& run : lines[l].runs) {
            run.rect.position = {x, lh * static_cast<float>(l)};
            x += run.rect.size.x;
        }
    }
}

std::string RichTextLabel::plain_text() const {
    std::string out;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        if (l) out += '\n';
        for (const auto& run : lines_[l].runs) out += run.text;
    }
    return out;
}

// Run rects are local to the label, hence the subtraction. The returned pointer refers to a string
// inside lines_ and is good only until the next parse().
const std::string* RichTextLabel::link_at(Vec2 p) const {
    const Rect2 g = global_rect();
    if (!g.contains(p)) return nullptr;
    const Vec2 local = p - g.position;
    for (const auto& line : lines())
        for (const auto& run : line.runs)
            if (!run.url.empty() && run.rect.contains(local)) return &run.url;
    return nullptr;
}

Vec2 RichTextLabel::minimum_size() const {
    float w = 0;
    // Uses lines_ directly rather than lines(): the minimum size depends on text and font only,
    // not on a placement made for the current width.
    for (const auto& line : lines_) {
        float lw = 0;
        for (const auto& run : line.runs) lw += text_metrics().measure(run.text, font_size_).x;
        w = std::max(w, lw);
    }
    return {w, text_metrics().line_height(font_size_) * static_cast<float>(lines_.size())};
}

bool RichTextLabel::gui_input(const PointerEvent& ev) {
    switch (ev.type) {
        case PointerEvent::Type::Down: {
            if (!ev.is_click()) return false;
            const std::string* link = link_at(ev.position);
            holding_ = link != nullptr;
            held_link_ = link ? *link : std::string{};
            return holding_;
        }
        case PointerEvent::Type::Motion:
            return holding_;
        case PointerEvent::Type::Up: {
            if (!ev.is_click() || !holding_) return false;
            holding_ = false;
            const std::string* link = link_at(ev.position);
            // The target is moved into a local before emitting, because a listener may call
            // set_text(), which replaces the runs that link points into.
            std::string target = std::move(held_link_);
            held_link_.clear();
            // Targets are compared, not runs, so a press and release on differently coloured parts
            // of one link still count as a click.
            if (link && *link == target) meta_clicked.emit(target);
            return true;
        }
        case PointerEvent::Type::Wheel:
            return false;
    }
    return false;
}

void RichTextLabel::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("default_color"); it != props.end())
        if (auto c = read_color(*it)) default_color_ = *c;
    if (auto it = props.find("font_size"); it != props.end()) font_size_ = it->get<int>();
    if (auto it = props.find("text"); it != props.end()) text_ = it->get<std::string>();
    // One parse after all the fields are set; it also recolours the existing text when only
    // default_color was given.
    parse();
}

}  // namespace engine
