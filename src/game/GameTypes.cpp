/*
 * Ties the type strings that scene files use to the C++ classes behind them. A single function
 * fills the registry it is given, first with the engine's types and then with the game's nodes,
 * screens and tracks, one add call for each class. Nothing is kept here between calls; the result
 * lives in the caller's registry. A new scene type needs two edits, its header among the includes
 * and its line in the list.
 */
#include "game/GameTypes.h"

#include "game/Advertising.h"
#include "game/App.h"
#include "game/AudioPlayer.h"
#include "game/BackgroundLoad.h"
#include "game/BootScreen.h"
#include "game/CountryMarble.h"
#include "game/Finale.h"
#include "game/GameServices.h"
#include "game/HttpRequest.h"
#include "game/LapEnded.h"
#include "game/LeaderTags.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/Mixer.h"
#include "game/RaceCamera.h"
#include "game/tracks/Track_1.h"
#include "game/tracks/Track_10.h"
#include "game/tracks/Track_2.h"
#include "game/tracks/Track_3.h"
#include "game/tracks/Track_4.h"
#include "game/tracks/Track_5.h"
#include "game/tracks/Track_6.h"
#include "game/tracks/Track_7.h"
#include "game/tracks/Track_8.h"
#include "game/tracks/Track_9.h"
#include "game/ui/Achievements.h"
#include "game/ui/CameraToggle.h"
#include "game/ui/ChampionshipSetup.h"
#include "game/ui/ChampionshipStandings.h"
#include "game/ui/ClipOffer.h"
#include "game/ui/Credits.h"
#include "game/ui/GridMarbleButton.h"
#include "game/ui/LockedTrackInfo.h"
#include "game/ui/MainMenu.h"
#include "game/ui/ModeSettings.h"
#include "game/ui/NamesTab.h"
#include "game/ui/Options.h"
#include "game/ui/PassingNote.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PlayOptions.h"
#include "game/ui/QuitNote.h"
#include "game/ui/Rewarded.h"
#include "game/ui/SelectCountry.h"
#include "game/ui/SelectTrack.h"
#include "game/ui/Shop.h"
#include "game/ui/SpeedButton.h"
#include "game/ui/Statistics.h"
#include "game/ui/UiLayer.h"

namespace game {

// The list is kept by hand, so a class without a line here is not registered by this function. The
// string is what scene files refer to: changing it means changing those scenes too, while a C++
// class can be renamed with its string left as it is. Plain helpers such as HistoryRecorder, which
// is no node and takes an App in its constructor, have no entry.
void register_game_types(engine::NodeRegistry& registry) {
    // Puts the engine's types into the same registry, so that one call by the caller covers both
    // sets.
    engine::register_engine_types(registry);
    registry.add<Advertising>("Advertising");
    registry.add<App>("App");
    registry.add<AudioPlayer>("AudioPlayer");
    registry.add<BackgroundLoad>("BackgroundLoad");
    registry.add<BootScreen>("BootScreen");
    registry.add<CountryMarble>("CountryMarble");
    registry.add<CameraToggle>("CameraToggle");
    registry.add<Credits>("Credits");
    registry.add<Achievements>("Achievements");
    registry.add<Statistics>("Statistics");
    registry.add<ChampionshipSetup>("ChampionshipSetup");
    registry.add<ChampionshipStandings>("ChampionshipStandings");
    registry.add<SpeedButton>("SpeedButton");
    registry.add<GameServices>("GameServices");
    registry.add<GridMarbleButton>("GridMarbleButton");
    // The registered string is independent of type_name(): HttpRequest answers "Node" there and is
    // still registered as "HttpRequest".
    registry.add<HttpRequest>("HttpRequest");
    registry.add<Finale>("Finale");
    registry.add<LeaderTags>("LeaderTags");
    registry.add<LapEnded>("LapEnded");
    registry.add<ClipOffer>("ClipOffer");
    registry.add<Leaderboard>("Leaderboard");
    registry.add<LockedTrackInfo>("LockedTrackInfo");
    registry.add<MainMenu>("MainMenu");
    registry.add<MapTemplate>("MapTemplate");
    registry.add<Mixer>("Mixer");
    registry.add<ModeSettings>("ModeSettings");
    registry.add<Options>("Options");
    registry.add<PassingNote>("PassingNote");
    registry.add<PauseMenu>("PauseMenu");
    registry.add<PlayOptions>("PlayOptions");
    registry.add<QuitNote>("QuitNote");
    registry.add<RaceCamera>("RaceCamera");
    registry.add<Rewarded>("Rewarded");
    registry.add<SelectCountry>("SelectCountry");
    registry.add<NamesTab>("NamesTab");
    registry.add<SelectTrack>("SelectTrack");
    registry.add<Shop>("Shop");
    // Each track is a class of its own with its own string, so an added track needs a line here as
    // well as its scene.
    registry.add<Track_1>("Track_1");
    registry.add<Track_2>("Track_2");
    registry.add<Track_3>("Track_3");
    registry.add<Track_4>("Track_4");
    registry.add<Track_5>("Track_5");
    registry.add<Track_6>("Track_6");
    registry.add<Track_7>("Track_7");
    registry.add<Track_8>("Track_8");
    registry.add<Track_9>("Track_9");
    registry.add<Track_10>("Track_10");
    registry.add<UiLayer>("UiLayer");
}

}  // namespace game
