// Every text of every screen in each of the fifteen shipped languages, set
// with the real fonts: the game scene is loaded in the language, each screen
// is shown in turn (with the longest texts the game puts into its labels at
// run time), and every visible text must fit its control's box, keep clear
// of its button's icon and stand out from what is drawn behind it (a
// contrast of at least 4.5:1). A fault names the language, the screen and
// the message key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/locale/Utf8.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextMetrics.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/ParticipantPresets.h"
#include "game/RaceHistory.h"
#include "game/presets_fixture.h"
#include "game/race_fixture.h"
#include "game/ui/Shop.h"
#include "game/ui/Texts.h"
#include "platform/sdl/FontChain.h"

namespace {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

constexpr double kMinContrast = 4.5;
// The renderer's ink (dark text) and list selection colours.
constexpr Color kInk = Color::rgb8(0x16, 0x1a, 0x33);
constexpr Color kTeal = Color::rgb8(0x22, 0xc3, 0xa6);
// What the view shows behind screens that paint nothing (the renderer's clear).
constexpr Color kViewBackground = Color::rgb8(0x0e, 0x12, 0x30);

double luminance(Color c) {
    const auto channel = [](float v) {
        return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

Color tinted(Color c, Color m) {
    return {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
}

// The darkest colour of a button face: the middle of the texture, its lip
// left out (the face is the top 88 of 96 px).
Color face_colour(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return Color::rgb8(0xff, 0x9a, 0x1f);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Color darkest{1, 1, 1, 1};
    const int x = s->w / 2;
    for (int y = s->h / 6; y < s->h * 80 / 96; ++y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
        const Color c = Color::rgb8(p[0], p[1], p[2]);
        if (luminance(c) < luminance(darkest)) darkest = c;
    }
    SDL_FreeSurface(s);
    return darkest;
}

// A text's drawn rect inside its box.
Rect2 placed(Vec2 size, Rect2 box, engine::HAlign h, engine::VAlign v) {
    Vec2 p = box.position;
    if (h == engine::HAlign::Center) p.x += (box.size.x - size.x) / 2;
    if (h == engine::HAlign::Right) p.x += box.size.x - size.x;
    if (v == engine::VAlign::Center) p.y += (box.size.y - size.y) / 2;
    if (v == engine::VAlign::Bottom) p.y += box.size.y - size.y;
    return {p, size};
}

bool overlaps(Rect2 a, Rect2 b) {
    return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
           b.position.y < a.end().y;
}

std::string px(Vec2 v) {
    std::ostringstream s;
    s << std::lround(v.x) << "x" << std::lround(v.y);
    return s.str();
}

// The path of `n` from `base` ("Shop/States/B_Unlock").
std::string relative(const engine::Node& base, const engine::Node& n) {
    std::string out;
    for (const engine::Node* p = &n; p && p != base.parent(); p = p->parent())
        out = out.empty() ? p->name() : p->name() + "/" + out;
    return out;
}

// The CJK line-breaking rules a wrapped text keeps: no line starts with
// closing punctuation, a small kana or the prolonged-sound mark, and no line
// after the first is one character of a script without spaces alone ("い",
// "か？").
bool closing_mark(char32_t c) {
    static const std::u32string kClosing =
        U"、。，．」』）】》〉！？：；ー・…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々!?:;,.)";
    return kClosing.find(c) != std::u32string::npos;
}
bool spaceless_script(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF);
}
std::u32string code_points(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) out += engine::Utf8::next(s, i);
    return out;
}
// Why the lines break a rule, or "".
std::string line_break_fault(const std::vector<std::string>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::u32string line = code_points(lines[i]);
        if (line.empty()) continue;
        if (closing_mark(line.front()))
            return "line " + std::to_string(i + 1) + " starts with a closing mark";
        std::size_t letters = 0;
        for (char32_t c : line) letters += closing_mark(c) ? 0 : 1;
        if (letters == 1 && spaceless_script(line.front()))
            return "line " + std::to_string(i + 1) + " holds one character alone";
    }
    return "";
}

// One fault found: where, which text, and why.
struct Finding {
    std::string screen, key, path, text, why;
};

// Walks the visible controls of a tree in drawing order, keeping the
// painted surfaces (panels, button faces) that a text may be drawn over.
class TextChecker {
public:
    TextChecker(std::string screen, std::vector<Finding>& out, const engine::Node& base)
        : screen_(std::move(screen)), out_(out), base_(base) {}

    // The key a text control shows: its layout key, else one the screen
    // named for it.
    std::function<std::string(const engine::Control&)> key_of;

    void walk(const engine::Node& n) {
        if (!n.visible()) return;
        if (const auto* c = dynamic_cast<const engine::Control*>(&n)) check(*c);
        for (const auto& child : n.children()) walk(*child);
    }

private:
    struct Surface {
        Rect2 rect;
        Color colour;
    };

    Color behind(Rect2 r) const {
        Color c = kViewBackground;
        const Vec2 centre = r.center();
        for (const Surface& s : surfaces_)
            if (s.rect.contains(centre)) c = over(s.colour, c);
        return c;
    }

    void report(const engine::Control& c, const std::string& text, const std::string& why) {
        const std::string path = relative(base_, c);
        out_.push_back({screen_, key_of ? key_of(c) : c.text_key(), path, text, why});
    }

    void check_contrast(const engine::Control& c, const std::string& text, Color ink, Color back) {
        if (ink.a < 0.05f) return;  // a blank row shows nothing
        const double ratio = contrast(over(ink, back), back);
        if (ratio < kMinContrast) {
            std::ostringstream why;
            why.precision(2);
            why << "contrast " << ratio << ":1 with what is behind it";
            report(c, text, why.str());
        }
    }

    void check_layout(const engine::Control& c, const std::string& text,
                      const engine::TextLayout& t, Rect2 box) {
        if (!t.fits)
            report(c, text,
                   "does not fit: " + px(t.size) + " at " + std::to_string(t.font_size) +
                       " px in a box of " + px(box.size));
        if (const std::string fault = line_break_fault(t.lines); !fault.empty())
            report(c, text, fault);
    }

    void check(const engine::Control& c) {
        const Color m = c.global_modulate();
        if (const auto* p = dynamic_cast<const engine::Panel*>(&c)) {
            surfaces_.push_back({p->global_rect(), tinted(p->bg_color(), m)});
        } else if (const auto* b = dynamic_cast<const engine::Button*>(&c)) {
            if (b->style() == "flat") return;
            const Color face = tinted(b->disabled() ? disabled_face_ : face_, m);
            surfaces_.push_back({b->global_rect(), face});
            if (b->text().empty()) return;
            const engine::TextLayout& t = b->text_layout();
            check_layout(*b, b->text(), t, b->text_rect());
            check_contrast(*b, b->text(), tinted(b->font_color(), m), behind(b->global_rect()));
        } else if (const auto* l = dynamic_cast<const engine::Label*>(&c)) {
            if (l->text().empty()) return;
            const engine::TextLayout& t = l->text_layout();
            const Rect2 box = l->global_rect();
            check_layout(*l, l->text(), t, box);
            const Rect2 drawn = placed(t.size, box, l->align(), l->valign());
            for (const engine::Node* a = l->parent(); a; a = a->parent())
                if (const auto* owner = dynamic_cast<const engine::Button*>(a))
                    if (overlaps(drawn, owner->icon_rect()))
                        report(*l, l->text(), "runs into its button's icon");
            check_contrast(*l, l->text(), tinted(l->font_color(), m), behind(drawn));
        } else if (const auto* r = dynamic_cast<const engine::RichTextLabel*>(&c)) {
            const Rect2 box = r->global_rect();
            for (const auto& line : r->lines())
                for (const auto& run : line.runs) {
                    if (run.text.empty()) continue;
                    const Rect2 drawn{box.position + run.rect.position, run.rect.size};
                    if (drawn.position.x < box.position.x - 0.5f ||
                        drawn.end().x > box.end().x + 0.5f || drawn.end().y > box.end().y + 0.5f)
                        report(*r, run.text, "runs out of its box " + px(box.size));
                    check_contrast(*r, run.text, tinted(run.color, m), behind(drawn));
                }
        } else if (const auto* le = dynamic_cast<const engine::LineEdit*>(&c)) {
            // The placeholder is one line, cut at the field's padding.
            const float room = le->global_rect().size.x - 2 * engine::LineEdit::kPadding;
            if (le->text().empty() && !le->placeholder().empty() &&
                le->text_metrics().measure(le->placeholder(), le->font_size()).x > room)
                report(*le, le->placeholder(), "placeholder wider than its field");
        } else if (const auto* il = dynamic_cast<const engine::ItemList*>(&c)) {
            // The renderer's list: ink at 60 % under white items, the
            // selected one teal under ink.
            const Color list = over(kInk.with_alpha(0.6f), behind(il->global_rect()));
            for (int i = 0; i < il->item_count(); ++i) {
                const Rect2 item = il->item_rect(i);
                const float w = il->text_metrics().measure(il->item_text(i), il->font_size()).x;
                if (w + 16 > item.size.x) report(*il, il->item_text(i), "item wider than the list");
                if (il->is_selected(i))
                    check_contrast(*il, il->item_text(i), kInk, kTeal);
                else
                    check_contrast(*il, il->item_text(i), engine::colors::kWhite, list);
            }
        }
    }

    std::string screen_;
    std::vector<Finding>& out_;
    const engine::Node& base_;
    std::vector<Surface> surfaces_;

public:
    Color face_;
    Color disabled_face_;
};

struct ScreenTexts : ::testing::TestWithParam<const char*> {
    race_test::GameScene game{race_test::GameScene::Unstarted{}};
    platform::FontChain fonts;
    std::vector<Finding> findings;
    Color face, disabled_face;
    std::string screen;
    // Controls whose texts the game's code sets, with the keys it may put
    // there; the one whose text the control shows names the fault.
    std::vector<std::pair<std::string, std::vector<std::string>>> keys;

    void SetUp() override {
        const std::string language = GetParam();
        auto& res = game.resources();
        ASSERT_TRUE(fonts.load(res, language)) << "the staged fonts";
        game.services.text_metrics().set_measure(
            [this](std::string_view text, int size) { return fonts.measure(text, size); });
        face = face_colour(res.absolute("textures/ui/button_normal.png"));
        disabled_face = face_colour(res.absolute("textures/ui/button_disabled.png"));
        const std::string data = res.user_dir().string();
        engine::ConfigFile::write_keys(data + "/settings.cfg", {{"language", language}});
        // A race left in lap 12, so that the play options tell of it.
        engine::ConfigFile::write_keys(data + "/autosave.cfg",
                                       {{"current_lap", 12}, {"countries_left", 197}});
        game.start(5);
        ASSERT_EQ(game.app->localisation().locale(), language);
    }
    // The fonts go before the game does.
    void TearDown() override { game.services.text_metrics().set_measure({}); }

    engine::Node& ui() const { return *game.app->find("UI"); }
    std::string tr(const char* key) const { return game.app->localisation().translate(key); }

    // Shows only the named children of UI.
    void solo(std::initializer_list<const char*> names) {
        for (const auto& c : ui().children()) {
            bool on = false;
            for (const char* n : names) on = on || c->name() == n;
            c->set_visible(on);
        }
    }
    void frames(int n = 2) {
        for (int i = 0; i < n; ++i) game.tree.step();
    }

    // Checks every visible text under `root` as screen `name`.
    void check(const std::string& name, engine::Node& root) {
        engine::Control::update_layout_tree(root);
        TextChecker checker(name, findings, root);
        checker.face_ = face;
        checker.disabled_face_ = disabled_face;
        checker.key_of = [this, &root](const engine::Control& c) {
            if (!c.text_key().empty()) return c.text_key();
            const std::string path = relative(root, c);
            std::string text;
            if (const auto* l = dynamic_cast<const engine::Label*>(&c)) text = l->text();
            if (const auto* b = dynamic_cast<const engine::Button*>(&c)) text = b->text();
            for (const auto& [p, candidates] : keys)
                if (path.ends_with(p)) {
                    for (const auto& k : candidates)
                        if (k.starts_with('(') || text.find(tr(k.c_str())) != std::string::npos)
                            return k;
                    return candidates.front();
                }
            return std::string("(set by code)");
        };
        checker.walk(root);
    }
    void check(const std::string& name) { check(name, ui()); }

    // Tries each text in a label or button and checks the screen with it.
    void check_each(const std::string& name, const std::string& path,
                    const std::vector<std::string>& texts) {
        engine::Node* n = ui().find(path);
        ASSERT_NE(n, nullptr) << path;
        for (const auto& t : texts) {
            if (auto* l = dynamic_cast<engine::Label*>(n)) l->set_text(t);
            if (auto* b = dynamic_cast<engine::Button*>(n)) b->set_text(t);
            check(name);
        }
    }

    // The `n` texts of a list widest at a font size.
    std::vector<std::string> widest(std::vector<std::string> texts, int size, std::size_t n = 3) {
        std::sort(texts.begin(), texts.end(), [&](const std::string& a, const std::string& b) {
            return fonts.measure(a, size).x > fonts.measure(b, size).x;
        });
        texts.resize(std::min(n, texts.size()));
        return texts;
    }
};

TEST_P(ScreenTexts, EveryTextFitsItsControlAndStandsOut) {
    game::App& app = *game.app;
    keys = {{"SelectCountry/L_Countries", {"MARBLES_M", "MARBLES_SYM"}},
            {"SelectCountry/L_CountryNameISO", {"(a country's name)"}},
            {"Options/L_MusicVolume", {"OPTIONS_MV"}},
            {"Options/L_SFXVolume", {"OPTIONS_SEV"}},
            {"Eliminations/L_Eliminations", {"SETTINGS_EPL"}},
            {"PlayOptions/L_LastRaceInfo", {"MAP_L"}},
            {"B_Unlock/Labels/L_CountryNameISO", {"(a subdivision's name)"}},
            {"LapOptions/L_Eliminated", {"LAP_YMF", "LAP_ELIMINATED"}},
            {"LapOptions/B_NextLap", {"MAP_FL", "LAP_NEXT"}},
            {"LapOptions/B_Menu", {"BUTTON_C", "BUTTON_M"}},
            {"LapEnded/B_Menu2", {"BUTTON_M"}},
            {"P_Background/B_Menu", {"BUTTON_M"}},
            {"P_Lap/L_Lap", {"MAP_FL", "MAP_RR", "MAP_L"}},
            {"P_Lap/L_Countries", {"MARBLES_M"}},
            {"Printer/L_SpotsLeft", {"MAP_SL"}},
            {"Buttons/L_MinHint", {"MARBLES_HINT_MIN"}},
            {"SelectCountry/L_StatesHint", {"MARBLES_HINT_UNLOCK"}},
            {"Top/L_MoreHearts", {"SHOP_EARN_HEARTS", "SHOP_MORE_HEARTS"}},
            {"L_Title", {"(an achievement's title)"}},
            {"L_State", {"ACH_UNLOCKED", "ACH_LOCKED"}},
            {"L_Description", {"(an achievement's description)"}},
            {"L_Name", {"(a marble's name)"}},
            {"Totals/L_Races", {"STATS_T_RACES"}},
            {"Totals/L_Laps", {"STATS_T_LAPS"}},
            {"Totals/L_Eliminated", {"STATS_T_ELIMINATED"}},
            {"Totals/L_Hearts", {"STATS_T_HEARTS"}},
            {"LockedTrackInfo/L_Hearts", {"TRACK_HEARTS"}},
            {"P_Price/L_Price", {"(a price)"}},
            {"SelectCountry/LE_Search", {"MARBLES_SEARCH"}},
            {"Statistics/LE_Search", {"STATS_SEARCH"}}};

    solo({"MainMenu"});
    check("main menu");
    solo({"MainMenu", "Options"});
    check("options");
    ASSERT_TRUE(game.press("Options/OB_Language"));
    check("options, language list");
    solo({"MainMenu", "Credits"});
    check("credits");
    // The local achievements, the collector's count and every date shown.
    engine::ConfigFile::write_keys(game::App::settings_path(game.resources()),
                                   {{"a_odds_unlocked", true},
                                    {"a_odds_when", "2026-12-30 23:59"},
                                    {"a_collector_count", 134}},
                                   "Achievements");
    solo({"MainMenu", "Achievements"});
    check("achievements");
    // The statistics of a history where every country has raced, with large
    // totals; the table is checked with the longest names at the top.
    {
        game::RaceHistory history;
        game::RaceHistory::Finished f;
        f.race.tracks = {"1"};
        f.race.laps = 123456;
        f.race.eliminated = 255;
        for (const std::string& iso : testing_support::packaged_presets().all_isos())
            f.ranking.push_back(iso);
        f.race.field = static_cast<int>(f.ranking.size());
        history.add(f);
        ASSERT_TRUE(history.save(game::RaceHistory::default_path(game.resources())));
    }
    solo({"MainMenu", "Statistics"});
    check("statistics");
    ASSERT_TRUE(game.press("Statistics/Header/B_SortName"));
    ASSERT_TRUE(game.press("Statistics/Header/B_SortName"));  // Z to A
    check("statistics, by name");

    solo({"Shop", "B_Back"});
    auto* shop = dynamic_cast<game::Shop*>(ui().find("Shop"));
    ASSERT_NE(shop, nullptr);
    check("shop");
    shop->show_counter_only();
    check("shop, too few hearts");
    ui().find("TB_Chest")->set_visible(true);  // a reward offered: the chest hint
    shop->process(0);
    check("shop, too few hearts, chest");
    ui().find("TB_Chest")->set_visible(false);
    ASSERT_TRUE(game.press("B_Back"));
    ASSERT_TRUE(game.press("Shop/Categories/B_States"));
    check("shop, countries");
    for (const char* folder : {"usa", "can", "eng"}) {
        shop->open_states(folder);
        frames();
        const auto* names = game::ParticipantSelection::folder_list(shop->state_names(), folder);
        ASSERT_NE(names, nullptr);
        check_each(std::string("shop, ") + folder, "Shop/States/B_Unlock/Labels/L_CountryNameISO",
                   widest(*names, 44));
        shop->open_states_countries();
    }

    solo({"PlayOptions", "B_Back"});
    check("play options");
    solo({"ModeSettings", "B_Back"});
    check("mode settings");

    solo({"SelectCountry", "B_Back"});
    std::vector<std::string> countries;
    for (std::size_t i = 0; i < app.catalogue().country_names().size(); ++i)
        countries.push_back(app.catalogue().country_names()[i] + " (XXX)");
    check_each("marble selection", "SelectCountry/L_CountryNameISO", widest(countries, 40));
    check_each("marble selection", "SelectCountry/L_Countries", {tr("MARBLES_M") + ": 256"});
    ASSERT_TRUE(game.press("SelectCountry/OptionButtons/TB_CheckAll"));  // all
    ASSERT_TRUE(game.press("SelectCountry/OptionButtons/TB_CheckAll"));  // none: too few
    check_each("marble selection, too few", "SelectCountry/Buttons/L_MinHint",
               {tr("MARBLES_HINT_MIN") + " 255"});
    ASSERT_TRUE(
        dynamic_cast<engine::OptionButton*>(ui().find("SelectCountry/OptionButtons/OB_Type"))
            ->pick(1));
    check("marble selection, no subdivisions unlocked");
    ASSERT_TRUE(
        dynamic_cast<engine::OptionButton*>(ui().find("SelectCountry/OptionButtons/OB_Type"))
            ->pick(0));
    ASSERT_TRUE(game.press("SelectCountry/OptionButtons/TB_CheckAll"));  // all again
    ASSERT_TRUE(game.press("SelectCountry/Buttons/B_Continue"));
    check("marble selection, followed marble");

    solo({"SelectTrack", "B_Back"});
    check("track selection");
    // A locked track opens the unlock dialog (shown by hand while there is none).
    for (const auto& id : app.catalogue().track_folders_ids())
        if (id != "1") game.press("SelectTrack/ScrollContainer/GC_Tracks/" + id);
    solo({"SelectTrack", "LockedTrackInfo", "B_Back"});
    check("track unlock");
    // The hearts counted in the dialog, at their longest.
    app.settings().hearts = 99999;
    ui().find("LockedTrackInfo")->process(0);
    check("track unlock, many hearts");

    solo({"LapEnded", "B_Pause"});
    check_each("between laps", "LapEnded/LapOptions/L_Eliminated",
               {tr("LAP_ELIMINATED"), tr("LAP_YMF") + " 197!"});
    check_each("between laps", "LapEnded/LapOptions/B_NextLap", {tr("LAP_NEXT"), tr("MAP_FL")});
    check_each("between laps", "LapEnded/LapOptions/B_Menu", {tr("BUTTON_C"), tr("BUTTON_M")});
    solo({"PauseMenu"});
    check("pause");
    solo({"MainMenu", "Rewarded"});
    check("reward dialog");

    // The results board in the world, with a long final-lap title.
    auto* board = app.find_descendant<game::Leaderboard>("Leaderboard");
    ASSERT_NE(board, nullptr);
    app.race().countries_left = 256;
    app.race().spots_left = 236;
    board->update_labels();
    check("results board", *board);
    app.race().final_lap = true;
    board->update_lap_info();
    check("results board, final lap", *board);

    std::ostringstream report;
    for (const auto& f : findings)
        report << "\n  " << GetParam() << " | " << f.screen << " | " << f.key << " | " << f.path
               << " | \"" << f.text << "\": " << f.why;
    EXPECT_TRUE(findings.empty()) << findings.size() << " texts at fault:" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts,
                         ::testing::Values("en", "es", "fr", "de", "it", "pt", "ru", "zh", "ja",
                                           "ar", "nl", "pl", "tr", "ko", "hi"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
