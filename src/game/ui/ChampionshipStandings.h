#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/NodeHandle.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/ChampionshipFile.h"
#include "game/RaceModel.h"
#include "game/TakesGameContext.h"
#include "game/ui/MarbleNames.h"
#include "game/ui/Screen.h"

namespace engine {
class ParticleBurst;
}

namespace game {

// The season saved in championship.json (a child of UI): the standings
// after the races run so far (SC_Table/VB_Rows: position, movement since the
// race before, flag, name, points and the place in each race; the followed
// marble's row in gold), a chart of the top ten's points over the races
// (CH_Points, the followed marble's line gold when it is among them, with a
// legend), and the next race, which B_NextRace starts (or continues, when
// the game closed during it). Once the last race is booked it shows the
// season's finale instead of the next race: the podium (P_Podium) with
// confetti. B_Copy puts the standings on the clipboard as tab-separated
// text; B_End gives the season up; B_New sets up another.
//
// The screen is also the season's referee in the game scene: a race it
// launched or continued is booked into the season when the race model ends
// it, with lap 1's first finisher (written to the file when lap 1 ends, so a
// continued race keeps it). When the game scene starts and the saved season
// has races whose standings the player has not seen, the screen opens
// itself over the main menu.
class ChampionshipStandings : public Screen, public TakesGameContext {
public:
    static constexpr std::size_t kChartMarbles = 10;
    static constexpr engine::Vec2 kRowSize{1060, 48};
    static constexpr int kConfettiPieces = 220;
    static constexpr std::uint64_t kConfettiSeed = 0x5EA50Full;

    explicit ChampionshipStandings(std::string name = "ChampionshipStandings");
    ~ChampionshipStandings() override;
    std::string_view type_name() const override { return "ChampionshipStandings"; }

    // The main menu's Championship button: the saved season's standings, or
    // the setup when there is none (a damaged file is set aside and the
    // player told).
    void open_from_menu();
    // Opens the standings when the saved season has some the player has not
    // seen (the scene's start-up runs it).
    void show_unseen();

    // What the screen shows: the season read when it opened.
    const std::optional<ChampionshipFile::Saved>& saved() const { return saved_; }
    // The codes of the table's rows, top to bottom.
    const std::vector<std::string>& row_codes() const { return row_codes_; }
    // The chart's marbles, the main line's first.
    const std::vector<std::string>& chart_codes() const { return chart_codes_; }
    // Whether the race of this scene is the season's (launched or continued here).
    bool season_race() const { return season_race_; }
    // Whether B_NextRace continues the saved race rather than starting it.
    bool continues_saved_race() const;

    // B_NextRace: the season's next race, on its track with its field.
    // False when the season is over or the race cannot start.
    bool next_race();
    // B_Copy: the standings on the clipboard, as tab-separated text.
    void copy_standings();
    // B_End: the season goes (the race it left saved too).
    void end_season();
    // B_New: the setup of another season.
    void new_season();
    void close();
    bool cancel() override {
        close();
        return true;
    }

    void set_visible(bool on) override;
    void ready() override;

private:
    void reload();
    void fill();
    void fill_table();
    void fill_chart();
    void fill_buttons();
    void fill_finale();
    void start_confetti();
    void stop_confetti();
    bool write(const ChampionshipFile::Saved& saved) const;
    std::optional<ChampionshipFile::Saved> read_saved() const;
    const std::string& name_of(const std::string& code) const { return names_.of(code); }
    std::string with(std::string text, std::string_view field, const std::string& value) const;

    void on_finish(const RaceModel::Finish& finish);
    void on_lap_end(const RaceModel::LapEnd& end);
    void on_race_end();

    std::optional<ChampionshipFile::Saved> saved_;
    MarbleNames names_;
    std::vector<std::string> row_codes_;
    std::vector<std::string> chart_codes_;
    bool season_race_ = false;
    std::string lap_one_first_;
    RaceModel::Connections model_links_;
    engine::NodeHandle<engine::ParticleBurst> confetti_;

    engine::Child<engine::Label> l_title_{this, "L_Title"};
    engine::Child<engine::Control> header_{this, "P_Table/Header"};
    engine::Child<engine::Control> rows_{this, "P_Table/SC_Table/VB_Rows"};
    engine::Child<engine::Control> side_{this, "P_Side"};
    engine::Child<engine::Chart> chart_{this, "P_Side/CH_Points"};
    engine::Child<engine::Control> legend_{this, "P_Side/GC_Legend"};
    engine::Child<engine::Label> l_next_{this, "P_Side/L_Next"};
    engine::Child<engine::Button> b_next_race_{this, "P_Side/B_NextRace"};
    engine::Child<engine::Control> podium_{this, "P_Podium"};
    engine::Children<engine::TextureRect> podium_flags_{
        this, std::array{"P_Podium/TR_First", "P_Podium/TR_Second", "P_Podium/TR_Third"}};
    engine::Children<engine::Label> podium_names_{
        this, std::array{"P_Podium/L_First", "P_Podium/L_Second", "P_Podium/L_Third"}};
    engine::Child<engine::Button> b_copy_{this, "B_Copy"};
    engine::Child<engine::BaseButton> b_end_{this, "B_End"};
    engine::Child<engine::BaseButton> b_new_{this, "B_New"};
};

}  // namespace game
