// Written by tools/scenes/make_scenes.py from the course geometry; edit that
// and run tools/scenes/build.sh instead of this file.
// clang-format off
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The node paths and collision bits of the course scenes.
namespace game::course {

// Three bits in one value: 7 = 1 + 2 + 4. Tested against the constants further down, 7 & 2 is 2
// (tracks 2 and 9), 7 & 4 is 4 (first pad bits of track 5, pulse bits of track 8) and 7 & 1 is 1
// (track 10), but 7 & 8 is 0. A body that sits on bit 8 alone is therefore not selected by a mask
// of 7.
inline constexpr std::uint32_t kMarbleBits = 7;

namespace mixer {

// The path is a plain char array with its closing zero, so it converts to const char*, std::string
// and std::string_view alike. The scene table at the end takes it as a view, which measures the
// text up to that zero.
inline constexpr char kScene[] = "scenes/mixer.scene";

// The identifiers are the node paths with each slash turned into an underscore. Node names hold
// underscores of their own, so the identifier does not show where a level ends; the string does.
// RB_MixerCircle is one top-level node, while A_MarblesTP_Shape is a child, "A_MarblesTP/Shape".
inline constexpr char RB_MixerCircle[] = "RB_MixerCircle";
inline constexpr char SB_Chute[] = "SB_Chute";
// A parent is listed directly before its children, here and in kNodes. Code that walks the list in
// order therefore meets "A_IncreaseVelY" before "A_IncreaseVelY/Shape".
inline constexpr char A_IncreaseVelY[] = "A_IncreaseVelY";
// The child's path spells out its parent's name again. If the parent is renamed in the scene, both
// strings have to change, or the lookup of the shape fails while the lookup of its parent still
// works.
inline constexpr char A_IncreaseVelY_Shape[] = "A_IncreaseVelY/Shape";
inline constexpr char A_IncreaseVelX[] = "A_IncreaseVelX";
inline constexpr char A_IncreaseVelX_Shape[] = "A_IncreaseVelX/Shape";
// This is a sibling of A_IncreaseVelX, not a child, as there is no slash in it. A test for the
// bare prefix "A_IncreaseVelX" would match both nodes; comparing with "A_IncreaseVelX/" keeps to
// the first one's children.
inline constexpr char A_IncreaseVelX2[] = "A_IncreaseVelX2";
inline constexpr char A_IncreaseVelX2_Shape[] = "A_IncreaseVelX2/Shape";
inline constexpr char A_MarblesTP[] = "A_MarblesTP";
inline constexpr char A_MarblesTP_Shape[] = "A_MarblesTP/Shape";
// Five children follow, named by place and not by number. There is no array for them, so code that
// needs all five has to name them one by one, and a sixth would have to be added at each such
// spot.
inline constexpr char A_FixMarblesPos[] = "A_FixMarblesPos";
inline constexpr char A_FixMarblesPos_Left[] = "A_FixMarblesPos/Left";
inline constexpr char A_FixMarblesPos_Right[] = "A_FixMarblesPos/Right";
inline constexpr char A_FixMarblesPos_Above[] = "A_FixMarblesPos/Above";
inline constexpr char A_FixMarblesPos_PastChute[] = "A_FixMarblesPos/PastChute";
inline constexpr char A_FixMarblesPos_Below[] = "A_FixMarblesPos/Below";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 16> kNodes{"RB_MixerCircle", "SB_Chute", "A_IncreaseVelY", "A_IncreaseVelY/Shape", "A_IncreaseVelX", "A_IncreaseVelX/Shape", "A_IncreaseVelX2", "A_IncreaseVelX2/Shape", "A_MarblesTP", "A_MarblesTP/Shape", "A_FixMarblesPos", "A_FixMarblesPos/Left", "A_FixMarblesPos/Right", "A_FixMarblesPos/Above", "A_FixMarblesPos/PastChute", "A_FixMarblesPos/Below"};

}  // namespace mixer

namespace map_template {

// Several identifiers here repeat those of the mixer namespace, such as A_IncreaseVelX,
// A_FixMarblesPos and kScene itself. They have to be qualified with their namespace: with
// using-directives for both, the unqualified name is ambiguous and does not compile.
inline constexpr char kScene[] = "scenes/map_template.scene";

// This node, the barrier and P_MarblesTP have no children in the list, so their constants are one
// level deep. The absence of a child here tells only that none is offered for binding, not that
// the scene's node has none.
inline constexpr char SB_Tunnel[] = "SB_Tunnel";
inline constexpr char SB_StartBarrier[] = "SB_StartBarrier";
inline constexpr char P_MarblesTP[] = "P_MarblesTP";
// The parent path has the same text as in the mixer, but the children differ: Track, ExitFloor and
// ChannelTop here, against Left, Right, Above, PastChute and Below there. Code shared by the two
// scenes can use the parent path and must choose the child paths by scene.
inline constexpr char A_FixMarblesPos[] = "A_FixMarblesPos";
inline constexpr char A_FixMarblesPos_Track[] = "A_FixMarblesPos/Track";
inline constexpr char A_FixMarblesPos_ExitFloor[] = "A_FixMarblesPos/ExitFloor";
inline constexpr char A_FixMarblesPos_ChannelTop[] = "A_FixMarblesPos/ChannelTop";
// Three children belong to this node, Shape, Tunnel and Ramp, where the mixer's node of the same
// name has Shape alone. Code that changes only the Shape child here leaves the other two as they
// were.
inline constexpr char A_IncreaseVelX[] = "A_IncreaseVelX";
inline constexpr char A_IncreaseVelX_Shape[] = "A_IncreaseVelX/Shape";
inline constexpr char A_IncreaseVelX_Tunnel[] = "A_IncreaseVelX/Tunnel";
inline constexpr char A_IncreaseVelX_Ramp[] = "A_IncreaseVelX/Ramp";
inline constexpr char A_IncreaseVelX2[] = "A_IncreaseVelX2";
inline constexpr char A_IncreaseVelX2_Shape[] = "A_IncreaseVelX2/Shape";
// Easily mixed up with A_MarbleOutCounter below. Both constants decay to const char*, so passing
// one for the other compiles without a warning and shows only at run time, when the wrong node is
// found.
inline constexpr char A_MarbleCounter[] = "A_MarbleCounter";
inline constexpr char A_MarbleCounter_Shape[] = "A_MarbleCounter/Shape";
inline constexpr char A_MarbleOutCounter[] = "A_MarbleOutCounter";
inline constexpr char A_MarbleOutCounter_Shape[] = "A_MarbleOutCounter/Shape";
// The same path text occurs in tracks 5, 8 and 9. The string does not say which scene is meant;
// that is decided by the node the lookup starts from, so a path from one namespace can find a node
// of another scene.
inline constexpr char A_GravityChanger[] = "A_GravityChanger";
inline constexpr char A_GravityChanger_Shape[] = "A_GravityChanger/Shape";
// A single top-level node, and the last of the 20 entries, so it is kNodes[19].
inline constexpr char Leaderboard[] = "Leaderboard";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 20> kNodes{"SB_Tunnel", "SB_StartBarrier", "P_MarblesTP", "A_FixMarblesPos", "A_FixMarblesPos/Track", "A_FixMarblesPos/ExitFloor", "A_FixMarblesPos/ChannelTop", "A_IncreaseVelX", "A_IncreaseVelX/Shape", "A_IncreaseVelX/Tunnel", "A_IncreaseVelX/Ramp", "A_IncreaseVelX2", "A_IncreaseVelX2/Shape", "A_MarbleCounter", "A_MarbleCounter/Shape", "A_MarbleOutCounter", "A_MarbleOutCounter/Shape", "A_GravityChanger", "A_GravityChanger/Shape", "Leaderboard"};

}  // namespace map_template

namespace track_1 {

// The track's number is the directory, and the file is called track.scene for each of the ten
// tracks. The base name alone cannot tell two tracks apart; the whole path is needed as a key. The
// namespace's number and the directory's number agree throughout.
inline constexpr char kScene[] = "scenes/tracks/1/track.scene";

// This path is present in all ten track namespaces, and so are A_TrackTP and its Shape. Code
// common to the tracks can rely on these three. The mixer and the map template have neither node.
inline constexpr char SB_Frame[] = "SB_Frame";
// The first of the three carries no number, and no array groups them. A loop that forms names from
// 1 to 3 would ask for "SB_Track1", which is not listed; the three constants have to be used by
// name.
inline constexpr char SB_Track[] = "SB_Track";
inline constexpr char SB_Track2[] = "SB_Track2";
inline constexpr char SB_Track3[] = "SB_Track3";
// Parent of ten nodes named by bare digits. A digit cannot start a C++ identifier, so the
// constants carry the parent's name in front: the node "1" is TP_Tunnels_Pos_1.
inline constexpr char TP_Tunnels_Pos[] = "TP_Tunnels_Pos";
inline constexpr char TP_Tunnels_Pos_1[] = "TP_Tunnels_Pos/1";
inline constexpr char TP_Tunnels_Pos_2[] = "TP_Tunnels_Pos/2";
inline constexpr char TP_Tunnels_Pos_3[] = "TP_Tunnels_Pos/3";
inline constexpr char TP_Tunnels_Pos_4[] = "TP_Tunnels_Pos/4";
inline constexpr char TP_Tunnels_Pos_5[] = "TP_Tunnels_Pos/5";
inline constexpr char TP_Tunnels_Pos_6[] = "TP_Tunnels_Pos/6";
inline constexpr char TP_Tunnels_Pos_7[] = "TP_Tunnels_Pos/7";
inline constexpr char TP_Tunnels_Pos_8[] = "TP_Tunnels_Pos/8";
inline constexpr char TP_Tunnels_Pos_9[] = "TP_Tunnels_Pos/9";
// The text of entry 1 is a prefix of this one, so paths must be compared whole. Sorting the
// strings as text would also put 10 straight after 1 and before 2, which is why order should be
// taken from the numbered array below.
inline constexpr char TP_Tunnels_Pos_10[] = "TP_Tunnels_Pos/10";
// The block has 21 entries: this parent, then ten numbered nodes with one Shape each, 1 + 10 * 2.
inline constexpr char Teleports[] = "Teleports";
inline constexpr char Teleports_1[] = "Teleports/1";
inline constexpr char Teleports_1_Shape[] = "Teleports/1/Shape";
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_Shape[] = "Teleports/2/Shape";
inline constexpr char Teleports_3[] = "Teleports/3";
inline constexpr char Teleports_3_Shape[] = "Teleports/3/Shape";
inline constexpr char Teleports_4[] = "Teleports/4";
inline constexpr char Teleports_4_Shape[] = "Teleports/4/Shape";
inline constexpr char Teleports_5[] = "Teleports/5";
inline constexpr char Teleports_5_Shape[] = "Teleports/5/Shape";
inline constexpr char Teleports_6[] = "Teleports/6";
inline constexpr char Teleports_6_Shape[] = "Teleports/6/Shape";
inline constexpr char Teleports_7[] = "Teleports/7";
inline constexpr char Teleports_7_Shape[] = "Teleports/7/Shape";
inline constexpr char Teleports_8[] = "Teleports/8";
inline constexpr char Teleports_8_Shape[] = "Teleports/8/Shape";
inline constexpr char Teleports_9[] = "Teleports/9";
inline constexpr char Teleports_9_Shape[] = "Teleports/9/Shape";
inline constexpr char Teleports_10[] = "Teleports/10";
// The tenth and last shape. It sits three levels down, so it is found either by this whole path
// from the scene or by "Shape" alone from the node "Teleports/10"; the whole path does not work
// from that inner node.
inline constexpr char Teleports_10_Shape[] = "Teleports/10/Shape";
// Not part of the Teleports group in spite of the like name: it is a top-level node and is in none
// of the arrays below.
inline constexpr char A_TrackTP[] = "A_TrackTP";
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";
// Listed for tracks 1, 3 and 4 and for no other. Code that binds it for all tracks has to allow
// for its absence in the remaining seven.
inline constexpr char A_CourseGravity[] = "A_CourseGravity";
inline constexpr char A_CourseGravity_Shape[] = "A_CourseGravity/Shape";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 40> kNodes{"SB_Frame", "SB_Track", "SB_Track2", "SB_Track3", "TP_Tunnels_Pos", "TP_Tunnels_Pos/1", "TP_Tunnels_Pos/2", "TP_Tunnels_Pos/3", "TP_Tunnels_Pos/4", "TP_Tunnels_Pos/5", "TP_Tunnels_Pos/6", "TP_Tunnels_Pos/7", "TP_Tunnels_Pos/8", "TP_Tunnels_Pos/9", "TP_Tunnels_Pos/10", "Teleports", "Teleports/1", "Teleports/1/Shape", "Teleports/2", "Teleports/2/Shape", "Teleports/3", "Teleports/3/Shape", "Teleports/4", "Teleports/4/Shape", "Teleports/5", "Teleports/5/Shape", "Teleports/6", "Teleports/6/Shape", "Teleports/7", "Teleports/7/Shape", "Teleports/8", "Teleports/8/Shape", "Teleports/9", "Teleports/9/Shape", "Teleports/10", "Teleports/10/Shape", "A_TrackTP", "A_TrackTP/Shape", "A_CourseGravity", "A_CourseGravity/Shape"};

// The index is one less than the node's number: [0] is "TP_Tunnels_Pos/1" and [9] is
// "TP_Tunnels_Pos/10". The _n in the name stands where the number stood. The views point at string
// literals, so they stay valid for the whole run and their data() ends in a zero.
inline constexpr std::array<std::string_view, 10> TP_Tunnels_Pos_n{"TP_Tunnels_Pos/1", "TP_Tunnels_Pos/2", "TP_Tunnels_Pos/3", "TP_Tunnels_Pos/4", "TP_Tunnels_Pos/5", "TP_Tunnels_Pos/6", "TP_Tunnels_Pos/7", "TP_Tunnels_Pos/8", "TP_Tunnels_Pos/9", "TP_Tunnels_Pos/10"};
// The parent node "Teleports" is not an element, only its ten numbered children. The size equals
// that of TP_Tunnels_Pos_n, so one index from 0 to 9 is valid for both arrays.
inline constexpr std::array<std::string_view, 10> Teleports_n{"Teleports/1", "Teleports/2", "Teleports/3", "Teleports/4", "Teleports/5", "Teleports/6", "Teleports/7", "Teleports/8", "Teleports/9", "Teleports/10"};
// Runs in step with Teleports_n: element i is Teleports_n[i] followed by "/Shape", so [3] is
// "Teleports/4/Shape". A change to the number of teleports has to reach both arrays, or a shared
// index goes past the shorter one.
inline constexpr std::array<std::string_view, 10> Teleports_n_Shape{"Teleports/1/Shape", "Teleports/2/Shape", "Teleports/3/Shape", "Teleports/4/Shape", "Teleports/5/Shape", "Teleports/6/Shape", "Teleports/7/Shape", "Teleports/8/Shape", "Teleports/9/Shape", "Teleports/10/Shape"};

}  // namespace track_1

namespace track_2 {

// Ends the reuse of track 1's constants: the names SB_Frame and A_TrackTP are declared anew below,
// with the same text but in this namespace.
inline constexpr char kScene[] = "scenes/tracks/2/track.scene";
// A bit value, 1 << 1, and not the position of a bit. It is contained in kMarbleBits, since 7 & 2
// is 2. To join it with other bits use |, because adding it to a value that already holds it, as
// in 7 + 2 = 9, clears two bits and sets bit 8.
inline constexpr std::uint32_t kMovingZoneBits = 2;

inline constexpr char SB_Frame[] = "SB_Frame";
// A single named node, where tracks 1, 3, 4, 5, 6 and 7 list a numbered group of positions. There
// is accordingly no array of positions in this namespace.
inline constexpr char P_Start[] = "P_Start";
inline constexpr char A_TrackTP[] = "A_TrackTP";
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";
// The first of three top-level nodes with gravity in their names. They differ in their endings,
// and each has a Shape child of its own, so binding one shape does not cover the others.
inline constexpr char A_GravityUp[] = "A_GravityUp";
inline constexpr char A_GravityUp_Shape[] = "A_GravityUp/Shape";
// Differs from A_GravityDownExit_Shaft below by one level: this is the node "A_GravityDownShaft",
// the other is the child "Shaft" of "A_GravityDownExit". The identifiers look alike, so check the
// string before swapping them.
inline constexpr char A_GravityDownShaft[] = "A_GravityDownShaft";
inline constexpr char A_GravityDownShaft_Shape[] = "A_GravityDownShaft/Shape";
// Has two children, Shape and Shaft. A change meant for the whole node's shape set has to reach
// both; the sibling nodes around it have only Shape.
inline constexpr char A_GravityDownExit[] = "A_GravityDownExit";
inline constexpr char A_GravityDownExit_Shape[] = "A_GravityDownExit/Shape";
inline constexpr char A_GravityDownExit_Shaft[] = "A_GravityDownExit/Shaft";
// Also found in track 5. Track 8 has A_SelfCollision instead, without the "No", so the two names
// should not be taken for the same node when code is moved between tracks.
inline constexpr char A_NoSelfCollision[] = "A_NoSelfCollision";
inline constexpr char A_NoSelfCollision_Shape[] = "A_NoSelfCollision/Shape";
inline constexpr char A_RandVel[] = "A_RandVel";
inline constexpr char A_RandVel_Shape[] = "A_RandVel/Shape";
// A_EndTP and A_EndTP2 are two top-level nodes, the first without a number. They have no array,
// and a prefix test for "A_EndTP" matches both nodes and both shapes, four entries in all.
inline constexpr char A_EndTP[] = "A_EndTP";
inline constexpr char A_EndTP_Shape[] = "A_EndTP/Shape";
inline constexpr char A_EndTP2[] = "A_EndTP2";
inline constexpr char A_EndTP2_Shape[] = "A_EndTP2/Shape";
// Nine branches of equal form hang below this node, each four levels of names: the number,
// Follower, A_GravityDown and Shape. With the parent that makes 1 + 9 * 4 = 37 entries.
inline constexpr char GravityDownPaths[] = "GravityDownPaths";
inline constexpr char GravityDownPaths_1[] = "GravityDownPaths/1";
inline constexpr char GravityDownPaths_1_Follower[] = "GravityDownPaths/1/Follower";
// The zone is a child of the follower, so its place is given relative to the follower and it moves
// along when the follower moves. Its path has to name the follower too;
// "GravityDownPaths/1/A_GravityDown" is not a listed node.
inline constexpr char GravityDownPaths_1_Follower_A_GravityDown[] = "GravityDownPaths/1/Follower/A_GravityDown";
// The deepest form of path in this track, with five names. The four constants of one branch are
// each a prefix of the next, which is useful for a check that a node belongs to a branch, provided
// the slash after the number is compared as well.
inline constexpr char GravityDownPaths_1_Follower_A_GravityDown_Shape[] = "GravityDownPaths/1/Follower/A_GravityDown/Shape";
inline constexpr char GravityDownPaths_2[] = "GravityDownPaths/2";
inline constexpr char GravityDownPaths_2_Follower[] = "GravityDownPaths/2/Follower";
inline constexpr char GravityDownPaths_2_Follower_A_GravityDown[] = "GravityDownPaths/2/Follower/A_GravityDown";
inline constexpr char GravityDownPaths_2_Follower_A_GravityDown_Shape[] = "GravityDownPaths/2/Follower/A_GravityDown/Shape";
inline constexpr char GravityDownPaths_3[] = "GravityDownPaths/3";
inline constexpr char GravityDownPaths_3_Follower[] = "GravityDownPaths/3/Follower";
inline constexpr char GravityDownPaths_3_Follower_A_GravityDown[] = "GravityDownPaths/3/Follower/A_GravityDown";
inline constexpr char GravityDownPaths_3_Follower_A_GravityDown_Shape[] = "GravityDownPaths/3/Follower/A_GravityDown/Shape";
inline constexpr char GravityDownPaths_4[] = "GravityDownPaths/4";
inline constexpr char GravityDownPaths_4_Follower[] = "GravityDownPaths/4/Follower";
inline constexpr char GravityDownPaths_4_Follower_A_GravityDown[] = "GravityDownPaths/4/Follower/A_GravityDown";
inline constexpr char GravityDownPaths_4_Follower_A_GravityDown_Shape[] = "GravityDownPaths/4/Follower/A_GravityDown/Shape";
inline constexpr char GravityDownPaths_5[] = "GravityDownPaths/5";
inline constexpr char GravityDownPaths_5_Follower[] = "GravityDownPaths/5/Follower";
inline constexpr char GravityDownPaths_5_Follower_A_GravityDown[] = "GravityDownPaths/5/Follower/A_GravityDown";
inline constexpr char GravityDownPaths_5_Follower_A_GravityDown_Shape[] = "GravityDownPaths/5/Follower/A_GravityDown/Shape";
inline constexpr char GravityDownPaths_6[] = "GravityDownPaths/6";
inline constexpr char GravityDownPaths_6_Follower[] = "GravityDownPaths/6/Follower";
inline constexpr char GravityDownPaths_6_Follower_A_GravityDown[] = "GravityDownPaths/6/Follower/A_GravityDown";
inline constexpr char GravityDownPaths_6_Follower_A_GravityDown_Shape[] = "GravityDownPaths/6/Follower/A_GravityDown/Shape";
inline constexpr char GravityDownPaths_7[] = "GravityDownPaths/7";
inline constexpr char GravityDownPaths_7_Follower[] = "GravityDownPaths/7/Follower";
inline constexpr char GravityDownPaths_7_Follower_A_GravityDown[] = "GravityDownPaths/7/Follower/A_GravityDown";
inline constexpr char GravityDownPaths_7_Follower_A_GravityDown_Shape[] = "GravityDownPaths/7/Follower/A_GravityDown/Shape";
inline constexpr char GravityDownPaths_8[] = "GravityDownPaths/8";
inline constexpr char GravityDownPaths_8_Follower[] = "GravityDownPaths/8/Follower";
inline constexpr char GravityDownPaths_8_Follower_A_GravityDown[] = "GravityDownPaths/8/Follower/A_GravityDown";
inline constexpr char GravityDownPaths_8_Follower_A_GravityDown_Shape[] = "GravityDownPaths/8/Follower/A_GravityDown/Shape";
// The last branch. Its number, 9, is the size of the four arrays below and so one more than their
// highest index.
inline constexpr char GravityDownPaths_9[] = "GravityDownPaths/9";
inline constexpr char GravityDownPaths_9_Follower[] = "GravityDownPaths/9/Follower";
inline constexpr char GravityDownPaths_9_Follower_A_GravityDown[] = "GravityDownPaths/9/Follower/A_GravityDown";
inline constexpr char GravityDownPaths_9_Follower_A_GravityDown_Shape[] = "GravityDownPaths/9/Follower/A_GravityDown/Shape";
// Built like the branches above, but with one numbered child only, so no array such as Unstuck_n
// exists. The same holds elsewhere in these scenes: a number that occurs once is reached through
// its constant.
inline constexpr char Unstuck[] = "Unstuck";
inline constexpr char Unstuck_1[] = "Unstuck/1";
inline constexpr char Unstuck_1_Follower[] = "Unstuck/1/Follower";
// Here the follower carries KB_Splitter in place of a zone, and no Shape is listed below it. A
// helper that appends "/A_GravityDown" to a follower's path works for GravityDownPaths and not for
// this branch.
inline constexpr char Unstuck_1_Follower_KB_Splitter[] = "Unstuck/1/Follower/KB_Splitter";
// A top-level node that differs from the child name "A_GravityDown" in its first letter alone. One
// such node stands beside nine branches, so it cannot be matched to a branch by number.
inline constexpr char T_GravityDown[] = "T_GravityDown";
inline constexpr char T_Unstuck[] = "T_Unstuck";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 62> kNodes{"SB_Frame", "P_Start", "A_TrackTP", "A_TrackTP/Shape", "A_GravityUp", "A_GravityUp/Shape", "A_GravityDownShaft", "A_GravityDownShaft/Shape", "A_GravityDownExit", "A_GravityDownExit/Shape", "A_GravityDownExit/Shaft", "A_NoSelfCollision", "A_NoSelfCollision/Shape", "A_RandVel", "A_RandVel/Shape", "A_EndTP", "A_EndTP/Shape", "A_EndTP2", "A_EndTP2/Shape", "GravityDownPaths", "GravityDownPaths/1", "GravityDownPaths/1/Follower", "GravityDownPaths/1/Follower/A_GravityDown", "GravityDownPaths/1/Follower/A_GravityDown/Shape", "GravityDownPaths/2", "GravityDownPaths/2/Follower", "GravityDownPaths/2/Follower/A_GravityDown", "GravityDownPaths/2/Follower/A_GravityDown/Shape", "GravityDownPaths/3", "GravityDownPaths/3/Follower", "GravityDownPaths/3/Follower/A_GravityDown", "GravityDownPaths/3/Follower/A_GravityDown/Shape", "GravityDownPaths/4", "GravityDownPaths/4/Follower", "GravityDownPaths/4/Follower/A_GravityDown", "GravityDownPaths/4/Follower/A_GravityDown/Shape", "GravityDownPaths/5", "GravityDownPaths/5/Follower", "GravityDownPaths/5/Follower/A_GravityDown", "GravityDownPaths/5/Follower/A_GravityDown/Shape", "GravityDownPaths/6", "GravityDownPaths/6/Follower", "GravityDownPaths/6/Follower/A_GravityDown", "GravityDownPaths/6/Follower/A_GravityDown/Shape", "GravityDownPaths/7", "GravityDownPaths/7/Follower", "GravityDownPaths/7/Follower/A_GravityDown", "GravityDownPaths/7/Follower/A_GravityDown/Shape", "GravityDownPaths/8", "GravityDownPaths/8/Follower", "GravityDownPaths/8/Follower/A_GravityDown", "GravityDownPaths/8/Follower/A_GravityDown/Shape", "GravityDownPaths/9", "GravityDownPaths/9/Follower", "GravityDownPaths/9/Follower/A_GravityDown", "GravityDownPaths/9/Follower/A_GravityDown/Shape", "Unstuck", "Unstuck/1", "Unstuck/1/Follower", "Unstuck/1/Follower/KB_Splitter", "T_GravityDown", "T_Unstuck"};

// Four arrays of nine describe the same branches level by level, and one index picks the same
// branch in each. Index 2 gives "GravityDownPaths/3" here, then its Follower, its A_GravityDown
// and its Shape in the arrays that follow.
inline constexpr std::array<std::string_view, 9> GravityDownPaths_n{"GravityDownPaths/1", "GravityDownPaths/2", "GravityDownPaths/3", "GravityDownPaths/4", "GravityDownPaths/5", "GravityDownPaths/6", "GravityDownPaths/7", "GravityDownPaths/8", "GravityDownPaths/9"};
// These are whole paths from the scene, not from the elements of GravityDownPaths_n. Starting at a
// branch node, the name to look up is just "Follower"; the whole path there would search for a
// second GravityDownPaths inside the branch.
inline constexpr std::array<std::string_view, 9> GravityDownPaths_n_Follower{"GravityDownPaths/1/Follower", "GravityDownPaths/2/Follower", "GravityDownPaths/3/Follower", "GravityDownPaths/4/Follower", "GravityDownPaths/5/Follower", "GravityDownPaths/6/Follower", "GravityDownPaths/7/Follower", "GravityDownPaths/8/Follower", "GravityDownPaths/9/Follower"};
// Valid indexes are 0 to 8. operator[] on std::array does not check its argument, so using the
// node's number 9 as an index reads past the end, while number 1 used so silently picks the second
// branch.
inline constexpr std::array<std::string_view, 9> GravityDownPaths_n_Follower_A_GravityDown{"GravityDownPaths/1/Follower/A_GravityDown", "GravityDownPaths/2/Follower/A_GravityDown", "GravityDownPaths/3/Follower/A_GravityDown", "GravityDownPaths/4/Follower/A_GravityDown", "GravityDownPaths/5/Follower/A_GravityDown", "GravityDownPaths/6/Follower/A_GravityDown", "GravityDownPaths/7/Follower/A_GravityDown", "GravityDownPaths/8/Follower/A_GravityDown", "GravityDownPaths/9/Follower/A_GravityDown"};
// The shapes are separate nodes from the zones in the array above. To handle a zone and its shape
// together, use the same index in both arrays and do not search by the name "Shape", which occurs
// many times in the scene.
inline constexpr std::array<std::string_view, 9> GravityDownPaths_n_Follower_A_GravityDown_Shape{"GravityDownPaths/1/Follower/A_GravityDown/Shape", "GravityDownPaths/2/Follower/A_GravityDown/Shape", "GravityDownPaths/3/Follower/A_GravityDown/Shape", "GravityDownPaths/4/Follower/A_GravityDown/Shape", "GravityDownPaths/5/Follower/A_GravityDown/Shape", "GravityDownPaths/6/Follower/A_GravityDown/Shape", "GravityDownPaths/7/Follower/A_GravityDown/Shape", "GravityDownPaths/8/Follower/A_GravityDown/Shape", "GravityDownPaths/9/Follower/A_GravityDown/Shape"};

}  // namespace track_2

namespace track_3 {

// Two bit constants follow, one for the layer and one for the mask. They are different values and
// not interchangeable, although both are plain std::uint32_t and the compiler would accept them
// swapped.
inline constexpr char kScene[] = "scenes/tracks/3/track.scene";
// 8 is 1 << 3, the first bit above those of kMarbleBits: 7 & 8 is 0. A mask of 7 therefore does
// not select this layer.
inline constexpr std::uint32_t kPartLayer = 8;
// The lowest bit alone. It selects a body that carries kMarbleBits, as 1 & 7 is 1, but not a body
// on kPartLayer, as 1 & 8 is 0. Two parts that both use this layer and this mask thus do not
// select each other. Adding 8 to the mask would end that.
inline constexpr std::uint32_t kPartMask = 1;

inline constexpr char SB_Frame[] = "SB_Frame";
// Each ramp below has seven entries: the ramp itself, Motor, Stick1, Stick2, PinMotor, Pin1 and
// Pin2. Three ramps and this parent make 1 + 3 * 7 = 22.
inline constexpr char Ramps_Left[] = "Ramps_Left";
// A grouping node for the six listed children. They are siblings of one another: the sticks are
// not below the motor, so moving the motor's node does not carry the stick nodes along through the
// tree.
inline constexpr char Ramps_Left_Ramp1[] = "Ramps_Left/Ramp1";
inline constexpr char Ramps_Left_Ramp1_Motor[] = "Ramps_Left/Ramp1/Motor";
inline constexpr char Ramps_Left_Ramp1_Stick1[] = "Ramps_Left/Ramp1/Stick1";
inline constexpr char Ramps_Left_Ramp1_Stick2[] = "Ramps_Left/Ramp1/Stick2";
// Begins with "Pin" like Pin1 and Pin2 but has no number, so it is not in the arrays named Pin_n.
// Code that handles all pins of a ramp has to take it from the PinMotor array as well, three pins
// in total.
inline constexpr char Ramps_Left_Ramp1_PinMotor[] = "Ramps_Left/Ramp1/PinMotor";
inline constexpr char Ramps_Left_Ramp1_Pin1[] = "Ramps_Left/Ramp1/Pin1";
inline constexpr char Ramps_Left_Ramp1_Pin2[] = "Ramps_Left/Ramp1/Pin2";
// Has the same six child names as Ramp1, so code written for one ramp works for the next if it
// starts at the ramp's node and uses the short names.
inline constexpr char Ramps_Left_Ramp2[] = "Ramps_Left/Ramp2";
inline constexpr char Ramps_Left_Ramp2_Motor[] = "Ramps_Left/Ramp2/Motor";
inline constexpr char Ramps_Left_Ramp2_Stick1[] = "Ramps_Left/Ramp2/Stick1";
inline constexpr char Ramps_Left_Ramp2_Stick2[] = "Ramps_Left/Ramp2/Stick2";
inline constexpr char Ramps_Left_Ramp2_PinMotor[] = "Ramps_Left/Ramp2/PinMotor";
inline constexpr char Ramps_Left_Ramp2_Pin1[] = "Ramps_Left/Ramp2/Pin1";
inline constexpr char Ramps_Left_Ramp2_Pin2[] = "Ramps_Left/Ramp2/Pin2";
// The third and last ramp on this side; the right side also has three, so one index from 0 to 2 is
// valid for the arrays of both sides.
inline constexpr char Ramps_Left_Ramp3[] = "Ramps_Left/Ramp3";
inline constexpr char Ramps_Left_Ramp3_Motor[] = "Ramps_Left/Ramp3/Motor";
inline constexpr char Ramps_Left_Ramp3_Stick1[] = "Ramps_Left/Ramp3/Stick1";
inline constexpr char Ramps_Left_Ramp3_Stick2[] = "Ramps_Left/Ramp3/Stick2";
inline constexpr char Ramps_Left_Ramp3_PinMotor[] = "Ramps_Left/Ramp3/PinMotor";
inline constexpr char Ramps_Left_Ramp3_Pin1[] = "Ramps_Left/Ramp3/Pin1";
inline constexpr char Ramps_Left_Ramp3_Pin2[] = "Ramps_Left/Ramp3/Pin2";
// Mirrors Ramps_Left name for name: replacing "Left" with "Right" in any of that group's 22 paths
// gives a listed path of this one. An addition on one side only would break code that relies on
// this.
inline constexpr char Ramps_Right[] = "Ramps_Right";
inline constexpr char Ramps_Right_Ramp1[] = "Ramps_Right/Ramp1";
inline constexpr char Ramps_Right_Ramp1_Motor[] = "Ramps_Right/Ramp1/Motor";
inline constexpr char Ramps_Right_Ramp1_Stick1[] = "Ramps_Right/Ramp1/Stick1";
inline constexpr char Ramps_Right_Ramp1_Stick2[] = "Ramps_Right/Ramp1/Stick2";
inline constexpr char Ramps_Right_Ramp1_PinMotor[] = "Ramps_Right/Ramp1/PinMotor";
inline constexpr char Ramps_Right_Ramp1_Pin1[] = "Ramps_Right/Ramp1/Pin1";
inline constexpr char Ramps_Right_Ramp1_Pin2[] = "Ramps_Right/Ramp1/Pin2";
// Identifiers of the two sides differ only in the word in the middle, and both are valid
// everywhere. A wrong side is therefore not caught when compiling; Ramps_Right_Ramp2_Motor must
// hold "Ramps_Right/Ramp2/Motor".
inline constexpr char Ramps_Right_Ramp2[] = "Ramps_Right/Ramp2";
inline constexpr char Ramps_Right_Ramp2_Motor[] = "Ramps_Right/Ramp2/Motor";
inline constexpr char Ramps_Right_Ramp2_Stick1[] = "Ramps_Right/Ramp2/Stick1";
inline constexpr char Ramps_Right_Ramp2_Stick2[] = "Ramps_Right/Ramp2/Stick2";
inline constexpr char Ramps_Right_Ramp2_PinMotor[] = "Ramps_Right/Ramp2/PinMotor";
inline constexpr char Ramps_Right_Ramp2_Pin1[] = "Ramps_Right/Ramp2/Pin1";
inline constexpr char Ramps_Right_Ramp2_Pin2[] = "Ramps_Right/Ramp2/Pin2";
inline constexpr char Ramps_Right_Ramp3[] = "Ramps_Right/Ramp3";
inline constexpr char Ramps_Right_Ramp3_Motor[] = "Ramps_Right/Ramp3/Motor";
inline constexpr char Ramps_Right_Ramp3_Stick1[] = "Ramps_Right/Ramp3/Stick1";
inline constexpr char Ramps_Right_Ramp3_Stick2[] = "Ramps_Right/Ramp3/Stick2";
inline constexpr char Ramps_Right_Ramp3_PinMotor[] = "Ramps_Right/Ramp3/PinMotor";
inline constexpr char Ramps_Right_Ramp3_Pin1[] = "Ramps_Right/Ramp3/Pin1";
inline constexpr char Ramps_Right_Ramp3_Pin2[] = "Ramps_Right/Ramp3/Pin2";
// Eight positions stand against five teleports further down. The numbers do not pair off:
// "TP_Positions/6" exists and "Teleports/6" does not, so an index for one group needs its own
// bound.
inline constexpr char TP_Positions[] = "TP_Positions";
inline constexpr char TP_Positions_1[] = "TP_Positions/1";
inline constexpr char TP_Positions_2[] = "TP_Positions/2";
inline constexpr char TP_Positions_3[] = "TP_Positions/3";
inline constexpr char TP_Positions_4[] = "TP_Positions/4";
inline constexpr char TP_Positions_5[] = "TP_Positions/5";
inline constexpr char TP_Positions_6[] = "TP_Positions/6";
inline constexpr char TP_Positions_7[] = "TP_Positions/7";
inline constexpr char TP_Positions_8[] = "TP_Positions/8";
inline constexpr char Teleports[] = "Teleports";
inline constexpr char Teleports_1[] = "Teleports/1";
// The child is called ColShape here and in track 5, while the other tracks that have teleports
// call it Shape. A shared routine that appends "/Shape" to a teleport's path would find nothing in
// these two scenes.
inline constexpr char Teleports_1_ColShape[] = "Teleports/1/ColShape";
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_ColShape[] = "Teleports/2/ColShape";
inline constexpr char Teleports_3[] = "Teleports/3";
inline constexpr char Teleports_3_ColShape[] = "Teleports/3/ColShape";
inline constexpr char Teleports_4[] = "Teleports/4";
inline constexpr char Teleports_4_ColShape[] = "Teleports/4/ColShape";
inline constexpr char Teleports_5[] = "Teleports/5";
inline constexpr char Teleports_5_ColShape[] = "Teleports/5/ColShape";
// One entry without children, although the name is a plural. Anything below it has to be reached
// through this node, since no path into it is given.
inline constexpr char BinMarks[] = "BinMarks";
inline constexpr char A_TrackTP[] = "A_TrackTP";
// Called Shape, unlike the ColShape of this track's teleports. Both spellings are thus in use
// within one scene, and the child's name has to be looked up for each group.
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";
inline constexpr char A_CourseGravity[] = "A_CourseGravity";
inline constexpr char A_CourseGravity_Shape[] = "A_CourseGravity/Shape";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 70> kNodes{"SB_Frame", "Ramps_Left", "Ramps_Left/Ramp1", "Ramps_Left/Ramp1/Motor", "Ramps_Left/Ramp1/Stick1", "Ramps_Left/Ramp1/Stick2", "Ramps_Left/Ramp1/PinMotor", "Ramps_Left/Ramp1/Pin1", "Ramps_Left/Ramp1/Pin2", "Ramps_Left/Ramp2", "Ramps_Left/Ramp2/Motor", "Ramps_Left/Ramp2/Stick1", "Ramps_Left/Ramp2/Stick2", "Ramps_Left/Ramp2/PinMotor", "Ramps_Left/Ramp2/Pin1", "Ramps_Left/Ramp2/Pin2", "Ramps_Left/Ramp3", "Ramps_Left/Ramp3/Motor", "Ramps_Left/Ramp3/Stick1", "Ramps_Left/Ramp3/Stick2", "Ramps_Left/Ramp3/PinMotor", "Ramps_Left/Ramp3/Pin1", "Ramps_Left/Ramp3/Pin2", "Ramps_Right", "Ramps_Right/Ramp1", "Ramps_Right/Ramp1/Motor", "Ramps_Right/Ramp1/Stick1", "Ramps_Right/Ramp1/Stick2", "Ramps_Right/Ramp1/PinMotor", "Ramps_Right/Ramp1/Pin1", "Ramps_Right/Ramp1/Pin2", "Ramps_Right/Ramp2", "Ramps_Right/Ramp2/Motor", "Ramps_Right/Ramp2/Stick1", "Ramps_Right/Ramp2/Stick2", "Ramps_Right/Ramp2/PinMotor", "Ramps_Right/Ramp2/Pin1", "Ramps_Right/Ramp2/Pin2", "Ramps_Right/Ramp3", "Ramps_Right/Ramp3/Motor", "Ramps_Right/Ramp3/Stick1", "Ramps_Right/Ramp3/Stick2", "Ramps_Right/Ramp3/PinMotor", "Ramps_Right/Ramp3/Pin1", "Ramps_Right/Ramp3/Pin2", "TP_Positions", "TP_Positions/1", "TP_Positions/2", "TP_Positions/3", "TP_Positions/4", "TP_Positions/5", "TP_Positions/6", "TP_Positions/7", "TP_Positions/8", "Teleports", "Teleports/1", "Teleports/1/ColShape", "Teleports/2", "Teleports/2/ColShape", "Teleports/3", "Teleports/3/ColShape", "Teleports/4", "Teleports/4/ColShape", "Teleports/5", "Teleports/5/ColShape", "BinMarks", "A_TrackTP", "A_TrackTP/Shape", "A_CourseGravity", "A_CourseGravity/Shape"};

// The ramps are grouped in two ways. This array and the six after it run across the three ramps of
// the side, one array for each part; the arrays of size 2 that follow run across the pins or
// sticks inside one ramp.
inline constexpr std::array<std::string_view, 3> Ramps_Left_Ramp_n{"Ramps_Left/Ramp1", "Ramps_Left/Ramp2", "Ramps_Left/Ramp3"};
// Index 1 is "Ramps_Left/Ramp2/Motor", the motor below Ramps_Left_Ramp_n[1]. The arrays for the
// sticks and pins of this side are filled in the same ramp order.
inline constexpr std::array<std::string_view, 3> Ramps_Left_Ramp_n_Motor{"Ramps_Left/Ramp1/Motor", "Ramps_Left/Ramp2/Motor", "Ramps_Left/Ramp3/Motor"};
// The 1 at the end of the name is fixed and the _n before it varies: the elements are the first
// sticks of ramps 1, 2 and 3, not three sticks of one ramp.
inline constexpr std::array<std::string_view, 3> Ramps_Left_Ramp_n_Stick1{"Ramps_Left/Ramp1/Stick1", "Ramps_Left/Ramp2/Stick1", "Ramps_Left/Ramp3/Stick1"};
inline constexpr std::array<std::string_view, 3> Ramps_Left_Ramp_n_Stick2{"Ramps_Left/Ramp1/Stick2", "Ramps_Left/Ramp2/Stick2", "Ramps_Left/Ramp3/Stick2"};
// The only arrays that hold the PinMotor nodes are this one and its twin for the right side. The
// pairs named Pin_n leave them out.
inline constexpr std::array<std::string_view, 3> Ramps_Left_Ramp_n_PinMotor{"Ramps_Left/Ramp1/PinMotor", "Ramps_Left/Ramp2/PinMotor", "Ramps_Left/Ramp3/PinMotor"};
// Together with the next array this covers six pins, two for each of three ramps. The same six are
// held again by the three Pin_n pairs below, so going through both groupings would handle each pin
// twice.
inline constexpr std::array<std::string_view, 3> Ramps_Left_Ramp_n_Pin1{"Ramps_Left/Ramp1/Pin1", "Ramps_Left/Ramp2/Pin1", "Ramps_Left/Ramp3/Pin1"};
inline constexpr std::array<std::string_view, 3> Ramps_Left_Ramp_n_Pin2{"Ramps_Left/Ramp1/Pin2", "Ramps_Left/Ramp2/Pin2", "Ramps_Left/Ramp3/Pin2"};
// Here the ramp is fixed and the pin varies: [0] is Pin1 and [1] is Pin2 of Ramp1. The size is 2,
// so a loop bound taken from the arrays of three ramps above would run past the end.
inline constexpr std::array<std::string_view, 2> Ramps_Left_Ramp1_Pin_n{"Ramps_Left/Ramp1/Pin1", "Ramps_Left/Ramp1/Pin2"};
// Matches the pins by index: [0] is Stick1 where the pin array has Pin1, and [1] is Stick2 where
// it has Pin2. The match is one of numbers; the paths do not say which pin holds which stick.
inline constexpr std::array<std::string_view, 2> Ramps_Left_Ramp1_Stick_n{"Ramps_Left/Ramp1/Stick1", "Ramps_Left/Ramp1/Stick2"};
inline constexpr std::array<std::string_view, 2> Ramps_Left_Ramp2_Pin_n{"Ramps_Left/Ramp2/Pin1", "Ramps_Left/Ramp2/Pin2"};
inline constexpr std::array<std::string_view, 2> Ramps_Left_Ramp2_Stick_n{"Ramps_Left/Ramp2/Stick1", "Ramps_Left/Ramp2/Stick2"};
inline constexpr std::array<std::string_view, 2> Ramps_Left_Ramp3_Pin_n{"Ramps_Left/Ramp3/Pin1", "Ramps_Left/Ramp3/Pin2"};
inline constexpr std::array<std::string_view, 2> Ramps_Left_Ramp3_Stick_n{"Ramps_Left/Ramp3/Stick1", "Ramps_Left/Ramp3/Stick2"};
// Same order and size as Ramps_Left_Ramp_n, so index 2 gives the third ramp on either side. The
// sides are kept in separate arrays, and six ramps take two loops or one loop that reads both.
inline constexpr std::array<std::string_view, 3> Ramps_Right_Ramp_n{"Ramps_Right/Ramp1", "Ramps_Right/Ramp2", "Ramps_Right/Ramp3"};
inline constexpr std::array<std::string_view, 3> Ramps_Right_Ramp_n_Motor{"Ramps_Right/Ramp1/Motor", "Ramps_Right/Ramp2/Motor", "Ramps_Right/Ramp3/Motor"};
inline constexpr std::array<std::string_view, 3> Ramps_Right_Ramp_n_Stick1{"Ramps_Right/Ramp1/Stick1", "Ramps_Right/Ramp2/Stick1", "Ramps_Right/Ramp3/Stick1"};
inline constexpr std::array<std::string_view, 3> Ramps_Right_Ramp_n_Stick2{"Ramps_Right/Ramp1/Stick2", "Ramps_Right/Ramp2/Stick2", "Ramps_Right/Ramp3/Stick2"};
// The right side's counterpart of the left PinMotor array. Leaving this one out when adding code
// for the joints of all ramps would miss three nodes that no other array of this side contains.
inline constexpr std::array<std::string_view, 3> Ramps_Right_Ramp_n_PinMotor{"Ramps_Right/Ramp1/PinMotor", "Ramps_Right/Ramp2/PinMotor", "Ramps_Right/Ramp3/PinMotor"};
inline constexpr std::array<std::string_view, 3> Ramps_Right_Ramp_n_Pin1{"Ramps_Right/Ramp1/Pin1", "Ramps_Right/Ramp2/Pin1", "Ramps_Right/Ramp3/Pin1"};
inline constexpr std::array<std::string_view, 3> Ramps_Right_Ramp_n_Pin2{"Ramps_Right/Ramp1/Pin2", "Ramps_Right/Ramp2/Pin2", "Ramps_Right/Ramp3/Pin2"};
// Ramp and side are both fixed in the name. To go from a ramp's index to its pair there is no
// table, so the code either names the pair or uses the arrays over ramps, such as
// Ramps_Right_Ramp_n_Pin1 and Ramps_Right_Ramp_n_Pin2.
inline constexpr std::array<std::string_view, 2> Ramps_Right_Ramp1_Pin_n{"Ramps_Right/Ramp1/Pin1", "Ramps_Right/Ramp1/Pin2"};
inline constexpr std::array<std::string_view, 2> Ramps_Right_Ramp1_Stick_n{"Ramps_Right/Ramp1/Stick1", "Ramps_Right/Ramp1/Stick2"};
inline constexpr std::array<std::string_view, 2> Ramps_Right_Ramp2_Pin_n{"Ramps_Right/Ramp2/Pin1", "Ramps_Right/Ramp2/Pin2"};
inline constexpr std::array<std::string_view, 2> Ramps_Right_Ramp2_Stick_n{"Ramps_Right/Ramp2/Stick1", "Ramps_Right/Ramp2/Stick2"};
inline constexpr std::array<std::string_view, 2> Ramps_Right_Ramp3_Pin_n{"Ramps_Right/Ramp3/Pin1", "Ramps_Right/Ramp3/Pin2"};
inline constexpr std::array<std::string_view, 2> Ramps_Right_Ramp3_Stick_n{"Ramps_Right/Ramp3/Stick1", "Ramps_Right/Ramp3/Stick2"};
// A random or computed choice among these needs the range 0 to 7. Taking it from size() keeps it
// right if the number of positions changes.
inline constexpr std::array<std::string_view, 8> TP_Positions_n{"TP_Positions/1", "TP_Positions/2", "TP_Positions/3", "TP_Positions/4", "TP_Positions/5", "TP_Positions/6", "TP_Positions/7", "TP_Positions/8"};
inline constexpr std::array<std::string_view, 5> Teleports_n{"Teleports/1", "Teleports/2", "Teleports/3", "Teleports/4", "Teleports/5"};
// Element i is Teleports_n[i] followed by "/ColShape", five in number. The array's name ends in
// ColShape too, so code written against Teleports_n_Shape of another track does not compile here
// and the difference cannot slip through.
inline constexpr std::array<std::string_view, 5> Teleports_n_ColShape{"Teleports/1/ColShape", "Teleports/2/ColShape", "Teleports/3/ColShape", "Teleports/4/ColShape", "Teleports/5/ColShape"};

}  // namespace track_3

namespace track_4 {

// No bit constants are declared for this track, as for tracks 1, 6 and 7. The shared kMarbleBits
// is visible here, because it stands in the enclosing namespace.
inline constexpr char kScene[] = "scenes/tracks/4/track.scene";

inline constexpr char SB_Frame[] = "SB_Frame";
inline constexpr char SB_Bumpers[] = "SB_Bumpers";
// Each spinner is a node with two children, Stick1 and Pin, which gives 1 + 3 * 3 = 10 entries.
// The stick has a 1 in its name though there is no second one, so no array of sticks within a
// spinner exists.
inline constexpr char Spinners[] = "Spinners";
inline constexpr char Spinners_Spinner1[] = "Spinners/Spinner1";
inline constexpr char Spinners_Spinner1_Stick1[] = "Spinners/Spinner1/Stick1";
inline constexpr char Spinners_Spinner1_Pin[] = "Spinners/Spinner1/Pin";
inline constexpr char Spinners_Spinner2[] = "Spinners/Spinner2";
inline constexpr char Spinners_Spinner2_Stick1[] = "Spinners/Spinner2/Stick1";
inline constexpr char Spinners_Spinner2_Pin[] = "Spinners/Spinner2/Pin";
inline constexpr char Spinners_Spinner3[] = "Spinners/Spinner3";
inline constexpr char Spinners_Spinner3_Stick1[] = "Spinners/Spinner3/Stick1";
inline constexpr char Spinners_Spinner3_Pin[] = "Spinners/Spinner3/Pin";
// Six positions and three teleports, so the two groups need separate bounds. Index 5 is the last
// position and lies outside the array of teleports.
inline constexpr char TP_Positions[] = "TP_Positions";
inline constexpr char TP_Positions_1[] = "TP_Positions/1";
inline constexpr char TP_Positions_2[] = "TP_Positions/2";
inline constexpr char TP_Positions_3[] = "TP_Positions/3";
inline constexpr char TP_Positions_4[] = "TP_Positions/4";
inline constexpr char TP_Positions_5[] = "TP_Positions/5";
inline constexpr char TP_Positions_6[] = "TP_Positions/6";
inline constexpr char Teleports[] = "Teleports";
inline constexpr char Teleports_1[] = "Teleports/1";
inline constexpr char Teleports_1_Shape[] = "Teleports/1/Shape";
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_Shape[] = "Teleports/2/Shape";
inline constexpr char Teleports_3[] = "Teleports/3";
inline constexpr char Teleports_3_Shape[] = "Teleports/3/Shape";
// L_ISO1 to L_ISO3, Timer1 to Timer3 and FixStuck1 to FixStuck3 are all top-level nodes without a
// common parent. The number at the end is the only thing in the paths that links one of each.
inline constexpr char L_ISO1[] = "L_ISO1";
inline constexpr char L_ISO2[] = "L_ISO2";
inline constexpr char L_ISO3[] = "L_ISO3";
inline constexpr char Timer1[] = "Timer1";
inline constexpr char Timer2[] = "Timer2";
inline constexpr char Timer3[] = "Timer3";
// Has six children, one more than FixStuck2 and FixStuck3. The extra one is Outside, and no array
// holds it, so a loop over the FixStuck arrays does not reach it; it has to be bound by its own
// constant.
inline constexpr char FixStuck1[] = "FixStuck1";
inline constexpr char FixStuck1_Left[] = "FixStuck1/Left";
inline constexpr char FixStuck1_Right[] = "FixStuck1/Right";
inline constexpr char FixStuck1_Ceiling[] = "FixStuck1/Ceiling";
inline constexpr char FixStuck1_SlopeLeft[] = "FixStuck1/SlopeLeft";
inline constexpr char FixStuck1_SlopeRight[] = "FixStuck1/SlopeRight";
inline constexpr char FixStuck1_Outside[] = "FixStuck1/Outside";
// The five children here are the common ones, Left, Right, Ceiling, SlopeLeft and SlopeRight. They
// are the five for which arrays exist below.
inline constexpr char FixStuck2[] = "FixStuck2";
inline constexpr char FixStuck2_Left[] = "FixStuck2/Left";
inline constexpr char FixStuck2_Right[] = "FixStuck2/Right";
inline constexpr char FixStuck2_Ceiling[] = "FixStuck2/Ceiling";
inline constexpr char FixStuck2_SlopeLeft[] = "FixStuck2/SlopeLeft";
inline constexpr char FixStuck2_SlopeRight[] = "FixStuck2/SlopeRight";
inline constexpr char FixStuck3[] = "FixStuck3";
inline constexpr char FixStuck3_Left[] = "FixStuck3/Left";
inline constexpr char FixStuck3_Right[] = "FixStuck3/Right";
inline constexpr char FixStuck3_Ceiling[] = "FixStuck3/Ceiling";
inline constexpr char FixStuck3_SlopeLeft[] = "FixStuck3/SlopeLeft";
inline constexpr char FixStuck3_SlopeRight[] = "FixStuck3/SlopeRight";
inline constexpr char A_TrackTP[] = "A_TrackTP";
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";
inline constexpr char A_CourseGravity[] = "A_CourseGravity";
inline constexpr char A_CourseGravity_Shape[] = "A_CourseGravity/Shape";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 55> kNodes{"SB_Frame", "SB_Bumpers", "Spinners", "Spinners/Spinner1", "Spinners/Spinner1/Stick1", "Spinners/Spinner1/Pin", "Spinners/Spinner2", "Spinners/Spinner2/Stick1", "Spinners/Spinner2/Pin", "Spinners/Spinner3", "Spinners/Spinner3/Stick1", "Spinners/Spinner3/Pin", "TP_Positions", "TP_Positions/1", "TP_Positions/2", "TP_Positions/3", "TP_Positions/4", "TP_Positions/5", "TP_Positions/6", "Teleports", "Teleports/1", "Teleports/1/Shape", "Teleports/2", "Teleports/2/Shape", "Teleports/3", "Teleports/3/Shape", "L_ISO1", "L_ISO2", "L_ISO3", "Timer1", "Timer2", "Timer3", "FixStuck1", "FixStuck1/Left", "FixStuck1/Right", "FixStuck1/Ceiling", "FixStuck1/SlopeLeft", "FixStuck1/SlopeRight", "FixStuck1/Outside", "FixStuck2", "FixStuck2/Left", "FixStuck2/Right", "FixStuck2/Ceiling", "FixStuck2/SlopeLeft", "FixStuck2/SlopeRight", "FixStuck3", "FixStuck3/Left", "FixStuck3/Right", "FixStuck3/Ceiling", "FixStuck3/SlopeLeft", "FixStuck3/SlopeRight", "A_TrackTP", "A_TrackTP/Shape", "A_CourseGravity", "A_CourseGravity/Shape"};

// Here the number is part of the node's own name and not a level of the path: [0] is "FixStuck1",
// without a slash. Joining "FixStuck/" and a number, as it would be done for Teleports, gives a
// path that is not in this scene.
inline constexpr std::array<std::string_view, 3> FixStuck_n{"FixStuck1", "FixStuck2", "FixStuck3"};
// This array and the four after it each hold one side for all three nodes. Index 1 gives
// "FixStuck2/Left" here and the other sides of FixStuck2 in the rest, 5 * 3 = 15 shapes
// altogether, against 16 children listed.
inline constexpr std::array<std::string_view, 3> FixStuck_n_Left{"FixStuck1/Left", "FixStuck2/Left", "FixStuck3/Left"};
inline constexpr std::array<std::string_view, 3> FixStuck_n_Right{"FixStuck1/Right", "FixStuck2/Right", "FixStuck3/Right"};
inline constexpr std::array<std::string_view, 3> FixStuck_n_Ceiling{"FixStuck1/Ceiling", "FixStuck2/Ceiling", "FixStuck3/Ceiling"};
// Not to be confused with FixStuck_n_Left: "SlopeLeft" and "Left" are different children of the
// same node, and both arrays have three elements, so a mix-up compiles.
inline constexpr std::array<std::string_view, 3> FixStuck_n_SlopeLeft{"FixStuck1/SlopeLeft", "FixStuck2/SlopeLeft", "FixStuck3/SlopeLeft"};
inline constexpr std::array<std::string_view, 3> FixStuck_n_SlopeRight{"FixStuck1/SlopeRight", "FixStuck2/SlopeRight", "FixStuck3/SlopeRight"};
// Has the size of Timer_n and FixStuck_n, so one index from 0 to 2 can serve all of them.
inline constexpr std::array<std::string_view, 3> L_ISO_n{"L_ISO1", "L_ISO2", "L_ISO3"};
inline constexpr std::array<std::string_view, 3> Timer_n{"Timer1", "Timer2", "Timer3"};
// Elements are the spinner nodes, not the bodies or joints below them. For those use the next two
// arrays with the same index: [0] leads to "Spinners/Spinner1/Stick1" and "Spinners/Spinner1/Pin".
inline constexpr std::array<std::string_view, 3> Spinners_Spinner_n{"Spinners/Spinner1", "Spinners/Spinner2", "Spinners/Spinner3"};
inline constexpr std::array<std::string_view, 3> Spinners_Spinner_n_Stick1{"Spinners/Spinner1/Stick1", "Spinners/Spinner2/Stick1", "Spinners/Spinner3/Stick1"};
inline constexpr std::array<std::string_view, 3> Spinners_Spinner_n_Pin{"Spinners/Spinner1/Pin", "Spinners/Spinner2/Pin", "Spinners/Spinner3/Pin"};
// Twice as long as Teleports_n. Nothing in the names tells how the six are shared among the three,
// so an index may not be carried over from one array to the other.
inline constexpr std::array<std::string_view, 6> TP_Positions_n{"TP_Positions/1", "TP_Positions/2", "TP_Positions/3", "TP_Positions/4", "TP_Positions/5", "TP_Positions/6"};
inline constexpr std::array<std::string_view, 3> Teleports_n{"Teleports/1", "Teleports/2", "Teleports/3"};
inline constexpr std::array<std::string_view, 3> Teleports_n_Shape{"Teleports/1/Shape", "Teleports/2/Shape", "Teleports/3/Shape"};

}  // namespace track_4

namespace track_5 {

// The two bit constants below are for pads, and the JumpAreas group further down has five of them,
// so a pad's number is not an index into the constants.
inline constexpr char kScene[] = "scenes/tracks/5/track.scene";
// 4 is the highest of the three bits in kMarbleBits: 7 & 4 is 4. A body carrying 7 shares this bit
// from the start.
inline constexpr std::uint32_t kFirstPadBits = 4;
// 8 lies outside kMarbleBits, as 7 & 8 is 0, and it shares nothing with the first pad value, as 4
// & 8 is 0. A body must have bit 8 set on purpose to be selected by it. With 7 | 8 = 15 it would
// match both pad values at once.
inline constexpr std::uint32_t kSecondPadBits = 8;

inline constexpr char SB_Frame[] = "SB_Frame";
// Two spinners, so 1 + 2 * 3 = 7 entries. The children have the same names as in tracks 4, 7 and
// 8, which lets one routine handle a spinner from its own node with "Stick1" and "Pin".
inline constexpr char Spinners[] = "Spinners";
inline constexpr char Spinners_Spinner1[] = "Spinners/Spinner1";
inline constexpr char Spinners_Spinner1_Stick1[] = "Spinners/Spinner1/Stick1";
inline constexpr char Spinners_Spinner1_Pin[] = "Spinners/Spinner1/Pin";
inline constexpr char Spinners_Spinner2[] = "Spinners/Spinner2";
inline constexpr char Spinners_Spinner2_Stick1[] = "Spinners/Spinner2/Stick1";
inline constexpr char Spinners_Spinner2_Pin[] = "Spinners/Spinner2/Pin";
// PathsUp and PathsDown have the same form, Path1, Follower and Mover, with a single path each.
// There is no array for either, and since the direction is in the parent's name the two movers are
// bound by name.
inline constexpr char PathsUp[] = "PathsUp";
inline constexpr char PathsUp_Path1[] = "PathsUp/Path1";
inline constexpr char PathsUp_Path1_Follower[] = "PathsUp/Path1/Follower";
// The mover is below the follower and takes part in its motion. Binding the follower and binding
// the mover are different things: the first sets the place along the path, the second is the node
// carried there.
inline constexpr char PathsUp_Path1_Follower_Mover[] = "PathsUp/Path1/Follower/Mover";
inline constexpr char PathsDown[] = "PathsDown";
inline constexpr char PathsDown_Path1[] = "PathsDown/Path1";
inline constexpr char PathsDown_Path1_Follower[] = "PathsDown/Path1/Follower";
inline constexpr char PathsDown_Path1_Follower_Mover[] = "PathsDown/Path1/Follower/Mover";
// One node for the plural in its name, at top level and outside both path groups.
inline constexpr char T_Movers[] = "T_Movers";
// Four positions against six teleports, the other way round from tracks 3 and 4, where positions
// outnumber teleports. A loop over teleports that used its index for the positions would run out
// of range at index 4.
inline constexpr char TP_Positions[] = "TP_Positions";
inline constexpr char TP_Positions_1[] = "TP_Positions/1";
inline constexpr char TP_Positions_2[] = "TP_Positions/2";
inline constexpr char TP_Positions_3[] = "TP_Positions/3";
inline constexpr char TP_Positions_4[] = "TP_Positions/4";
inline constexpr char Teleports[] = "Teleports";
inline constexpr char Teleports_1[] = "Teleports/1";
inline constexpr char Teleports_1_ColShape[] = "Teleports/1/ColShape";
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_ColShape[] = "Teleports/2/ColShape";
inline constexpr char Teleports_3[] = "Teleports/3";
inline constexpr char Teleports_3_ColShape[] = "Teleports/3/ColShape";
inline constexpr char Teleports_4[] = "Teleports/4";
inline constexpr char Teleports_4_ColShape[] = "Teleports/4/ColShape";
inline constexpr char Teleports_5[] = "Teleports/5";
inline constexpr char Teleports_5_ColShape[] = "Teleports/5/ColShape";
inline constexpr char Teleports_6[] = "Teleports/6";
inline constexpr char Teleports_6_ColShape[] = "Teleports/6/ColShape";
// Five pads with one Shape each, numbered 1 to 5 without a gap. The parent's name is also used in
// track 8, but the children there are named by direction and cannot be reached with these paths.
inline constexpr char JumpAreas[] = "JumpAreas";
inline constexpr char JumpAreas_Pad1[] = "JumpAreas/Pad1";
inline constexpr char JumpAreas_Pad1_Shape[] = "JumpAreas/Pad1/Shape";
inline constexpr char JumpAreas_Pad2[] = "JumpAreas/Pad2";
inline constexpr char JumpAreas_Pad2_Shape[] = "JumpAreas/Pad2/Shape";
inline constexpr char JumpAreas_Pad3[] = "JumpAreas/Pad3";
inline constexpr char JumpAreas_Pad3_Shape[] = "JumpAreas/Pad3/Shape";
inline constexpr char JumpAreas_Pad4[] = "JumpAreas/Pad4";
inline constexpr char JumpAreas_Pad4_Shape[] = "JumpAreas/Pad4/Shape";
inline constexpr char JumpAreas_Pad5[] = "JumpAreas/Pad5";
inline constexpr char JumpAreas_Pad5_Shape[] = "JumpAreas/Pad5/Shape";
inline constexpr char A_GravityChanger[] = "A_GravityChanger";
inline constexpr char A_GravityChanger_Shape[] = "A_GravityChanger/Shape";
// Found here and in track 8, while A_GravityChanger is also found in track 9 and the map template.
// The two nodes stand side by side and each has its own Shape.
inline constexpr char A_MassChanger[] = "A_MassChanger";
inline constexpr char A_MassChanger_Shape[] = "A_MassChanger/Shape";
inline constexpr char A_NoSelfCollision[] = "A_NoSelfCollision";
inline constexpr char A_NoSelfCollision_Shape[] = "A_NoSelfCollision/Shape";
// One node with six differently named children, unlike track 4, where FixStuck1 to FixStuck3 are
// separate nodes. The same path text "FixStuck" is a top-level node in tracks 8, 9 and 10 too.
inline constexpr char FixStuck[] = "FixStuck";
inline constexpr char FixStuck_Hole1[] = "FixStuck/Hole1";
inline constexpr char FixStuck_Hole2[] = "FixStuck/Hole2";
inline constexpr char FixStuck_EndPit[] = "FixStuck/EndPit";
inline constexpr char FixStuck_Foot[] = "FixStuck/Foot";
inline constexpr char FixStuck_Divider[] = "FixStuck/Divider";
inline constexpr char FixStuck_LeftWall[] = "FixStuck/LeftWall";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 59> kNodes{"SB_Frame", "Spinners", "Spinners/Spinner1", "Spinners/Spinner1/Stick1", "Spinners/Spinner1/Pin", "Spinners/Spinner2", "Spinners/Spinner2/Stick1", "Spinners/Spinner2/Pin", "PathsUp", "PathsUp/Path1", "PathsUp/Path1/Follower", "PathsUp/Path1/Follower/Mover", "PathsDown", "PathsDown/Path1", "PathsDown/Path1/Follower", "PathsDown/Path1/Follower/Mover", "T_Movers", "TP_Positions", "TP_Positions/1", "TP_Positions/2", "TP_Positions/3", "TP_Positions/4", "Teleports", "Teleports/1", "Teleports/1/ColShape", "Teleports/2", "Teleports/2/ColShape", "Teleports/3", "Teleports/3/ColShape", "Teleports/4", "Teleports/4/ColShape", "Teleports/5", "Teleports/5/ColShape", "Teleports/6", "Teleports/6/ColShape", "JumpAreas", "JumpAreas/Pad1", "JumpAreas/Pad1/Shape", "JumpAreas/Pad2", "JumpAreas/Pad2/Shape", "JumpAreas/Pad3", "JumpAreas/Pad3/Shape", "JumpAreas/Pad4", "JumpAreas/Pad4/Shape", "JumpAreas/Pad5", "JumpAreas/Pad5/Shape", "A_GravityChanger", "A_GravityChanger/Shape", "A_MassChanger", "A_MassChanger/Shape", "A_NoSelfCollision", "A_NoSelfCollision/Shape", "FixStuck", "FixStuck/Hole1", "FixStuck/Hole2", "FixStuck/EndPit", "FixStuck/Foot", "FixStuck/Divider", "FixStuck/LeftWall"};

// The size is 2 here, 3 in track 4 and 30 in track 7, for arrays of the same name. Code shared
// between tracks should take the size from the array or accept a span and not assume a number.
inline constexpr std::array<std::string_view, 2> Spinners_Spinner_n{"Spinners/Spinner1", "Spinners/Spinner2"};
inline constexpr std::array<std::string_view, 2> Spinners_Spinner_n_Stick1{"Spinners/Spinner1/Stick1", "Spinners/Spinner2/Stick1"};
inline constexpr std::array<std::string_view, 2> Spinners_Spinner_n_Pin{"Spinners/Spinner1/Pin", "Spinners/Spinner2/Pin"};
inline constexpr std::array<std::string_view, 4> TP_Positions_n{"TP_Positions/1", "TP_Positions/2", "TP_Positions/3", "TP_Positions/4"};
// The six entries come in the order of their numbers, which in this scene is also their order in
// kNodes. Tracks 6 and 7 show that the two orders can differ.
inline constexpr std::array<std::string_view, 6> Teleports_n{"Teleports/1", "Teleports/2", "Teleports/3", "Teleports/4", "Teleports/5", "Teleports/6"};
inline constexpr std::array<std::string_view, 6> Teleports_n_ColShape{"Teleports/1/ColShape", "Teleports/2/ColShape", "Teleports/3/ColShape", "Teleports/4/ColShape", "Teleports/5/ColShape", "Teleports/6/ColShape"};
// The pads are counted from 1 and the array from 0, so the pad named Pad5 is element 4. The shapes
// in the next array follow the same rule.
inline constexpr std::array<std::string_view, 5> JumpAreas_Pad_n{"JumpAreas/Pad1", "JumpAreas/Pad2", "JumpAreas/Pad3", "JumpAreas/Pad4", "JumpAreas/Pad5"};
inline constexpr std::array<std::string_view, 5> JumpAreas_Pad_n_Shape{"JumpAreas/Pad1/Shape", "JumpAreas/Pad2/Shape", "JumpAreas/Pad3/Shape", "JumpAreas/Pad4/Shape", "JumpAreas/Pad5/Shape"};
// Covers only the two children whose names end in a number. EndPit, Foot, Divider and LeftWall
// belong to the same parent and are not in any array, so four of its six children would be missed
// by a loop over this one.
inline constexpr std::array<std::string_view, 2> FixStuck_Hole_n{"FixStuck/Hole1", "FixStuck/Hole2"};

}  // namespace track_5

namespace track_6 {

// Two numbered groups follow, with eight and nine members, and one of them is not listed in the
// order of its numbers.
inline constexpr char kScene[] = "scenes/tracks/6/track.scene";

inline constexpr char SB_Frame[] = "SB_Frame";
// Also present in track 10, both times as a single node without listed children. Single pegs
// therefore cannot be bound by path, only the node as a whole.
inline constexpr char SB_Pegs[] = "SB_Pegs";
// The group is called Positions here and in track 7, where tracks 3, 4 and 5 use TP_Positions. The
// prefix matters: neither path is found in a scene that uses the other.
inline constexpr char Positions[] = "Positions";
inline constexpr char Positions_1[] = "Positions/1";
inline constexpr char Positions_2[] = "Positions/2";
inline constexpr char Positions_3[] = "Positions/3";
inline constexpr char Positions_4[] = "Positions/4";
inline constexpr char Positions_5[] = "Positions/5";
inline constexpr char Positions_6[] = "Positions/6";
inline constexpr char Positions_7[] = "Positions/7";
inline constexpr char Positions_8[] = "Positions/8";
inline constexpr char Teleports[] = "Teleports";
// The teleports start with number 2. They are listed in scene order, which is 2, 3, 4, 5, 1, 6, 7,
// 8, 9, so a place in this list or in kNodes is not a teleport's number.
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_Shape[] = "Teleports/2/Shape";
inline constexpr char Teleports_3[] = "Teleports/3";
inline constexpr char Teleports_3_Shape[] = "Teleports/3/Shape";
inline constexpr char Teleports_4[] = "Teleports/4";
inline constexpr char Teleports_4_Shape[] = "Teleports/4/Shape";
inline constexpr char Teleports_5[] = "Teleports/5";
inline constexpr char Teleports_5_Shape[] = "Teleports/5/Shape";
// Number 1 comes fifth among the teleports. In kNodes it has index 20, eight places after
// "Teleports/2" at index 12, because each teleport takes two entries.
inline constexpr char Teleports_1[] = "Teleports/1";
inline constexpr char Teleports_1_Shape[] = "Teleports/1/Shape";
inline constexpr char Teleports_6[] = "Teleports/6";
inline constexpr char Teleports_6_Shape[] = "Teleports/6/Shape";
inline constexpr char Teleports_7[] = "Teleports/7";
inline constexpr char Teleports_7_Shape[] = "Teleports/7/Shape";
inline constexpr char Teleports_8[] = "Teleports/8";
inline constexpr char Teleports_8_Shape[] = "Teleports/8/Shape";
inline constexpr char Teleports_9[] = "Teleports/9";
inline constexpr char Teleports_9_Shape[] = "Teleports/9/Shape";
inline constexpr char A_TrackTP[] = "A_TrackTP";
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 32> kNodes{"SB_Frame", "SB_Pegs", "Positions", "Positions/1", "Positions/2", "Positions/3", "Positions/4", "Positions/5", "Positions/6", "Positions/7", "Positions/8", "Teleports", "Teleports/2", "Teleports/2/Shape", "Teleports/3", "Teleports/3/Shape", "Teleports/4", "Teleports/4/Shape", "Teleports/5", "Teleports/5/Shape", "Teleports/1", "Teleports/1/Shape", "Teleports/6", "Teleports/6/Shape", "Teleports/7", "Teleports/7/Shape", "Teleports/8", "Teleports/8/Shape", "Teleports/9", "Teleports/9/Shape", "A_TrackTP", "A_TrackTP/Shape"};

// One shorter than Teleports_n. The highest index here is 7, and index 8, which is valid for the
// ninth teleport, reads past the end of this array.
inline constexpr std::array<std::string_view, 8> Positions_n{"Positions/1", "Positions/2", "Positions/3", "Positions/4", "Positions/5", "Positions/6", "Positions/7", "Positions/8"};
// Sorted by number and not by scene order: [0] is "Teleports/1", although the scene lists
// "Teleports/2" first. Code that needs number n uses [n - 1] here; counting through the scene's
// children gives a different node for the first five.
inline constexpr std::array<std::string_view, 9> Teleports_n{"Teleports/1", "Teleports/2", "Teleports/3", "Teleports/4", "Teleports/5", "Teleports/6", "Teleports/7", "Teleports/8", "Teleports/9"};
// Follows Teleports_n and its numeric order, so an index gives a teleport and its own shape.
// Pairing these with shapes gathered from kNodes by position would mix up the first five.
inline constexpr std::array<std::string_view, 9> Teleports_n_Shape{"Teleports/1/Shape", "Teleports/2/Shape", "Teleports/3/Shape", "Teleports/4/Shape", "Teleports/5/Shape", "Teleports/6/Shape", "Teleports/7/Shape", "Teleports/8/Shape", "Teleports/9/Shape"};

}  // namespace track_6

namespace track_7 {

// The largest of the scenes by listed nodes: 148 of them, 91 of which belong to the spinners.
inline constexpr char kScene[] = "scenes/tracks/7/track.scene";

// Comes before SB_Frame, so kNodes[0] is not the frame here. Track 8 also begins with another
// node, while the remaining eight tracks begin with SB_Frame. The frame should be looked up by its
// path and not by its place.
inline constexpr char A_SlowDown[] = "A_SlowDown";
inline constexpr char A_SlowDown_Shape[] = "A_SlowDown/Shape";
inline constexpr char SB_Frame[] = "SB_Frame";
// Thirty spinners of three entries each and this parent make 1 + 30 * 3 = 91.
inline constexpr char Spinners[] = "Spinners";
// The numbers have two digits, with a leading zero below 10. A path put together from
// "Spinners/Spinner" and the number 1 becomes "Spinners/Spinner1", which exists in tracks 4 and 5
// but not here. Using the array avoids the question.
inline constexpr char Spinners_Spinner01[] = "Spinners/Spinner01";
inline constexpr char Spinners_Spinner01_Stick1[] = "Spinners/Spinner01/Stick1";
inline constexpr char Spinners_Spinner01_Pin[] = "Spinners/Spinner01/Pin";
inline constexpr char Spinners_Spinner02[] = "Spinners/Spinner02";
inline constexpr char Spinners_Spinner02_Stick1[] = "Spinners/Spinner02/Stick1";
inline constexpr char Spinners_Spinner02_Pin[] = "Spinners/Spinner02/Pin";
inline constexpr char Spinners_Spinner03[] = "Spinners/Spinner03";
inline constexpr char Spinners_Spinner03_Stick1[] = "Spinners/Spinner03/Stick1";
inline constexpr char Spinners_Spinner03_Pin[] = "Spinners/Spinner03/Pin";
inline constexpr char Spinners_Spinner04[] = "Spinners/Spinner04";
inline constexpr char Spinners_Spinner04_Stick1[] = "Spinners/Spinner04/Stick1";
inline constexpr char Spinners_Spinner04_Pin[] = "Spinners/Spinner04/Pin";
inline constexpr char Spinners_Spinner05[] = "Spinners/Spinner05";
inline constexpr char Spinners_Spinner05_Stick1[] = "Spinners/Spinner05/Stick1";
inline constexpr char Spinners_Spinner05_Pin[] = "Spinners/Spinner05/Pin";
inline constexpr char Spinners_Spinner06[] = "Spinners/Spinner06";
inline constexpr char Spinners_Spinner06_Stick1[] = "Spinners/Spinner06/Stick1";
inline constexpr char Spinners_Spinner06_Pin[] = "Spinners/Spinner06/Pin";
inline constexpr char Spinners_Spinner07[] = "Spinners/Spinner07";
inline constexpr char Spinners_Spinner07_Stick1[] = "Spinners/Spinner07/Stick1";
inline constexpr char Spinners_Spinner07_Pin[] = "Spinners/Spinner07/Pin";
inline constexpr char Spinners_Spinner08[] = "Spinners/Spinner08";
inline constexpr char Spinners_Spinner08_Stick1[] = "Spinners/Spinner08/Stick1";
inline constexpr char Spinners_Spinner08_Pin[] = "Spinners/Spinner08/Pin";
// The last number with a leading zero. Thanks to the zero, sorting these names as text gives the
// same order as sorting them by number.
inline constexpr char Spinners_Spinner09[] = "Spinners/Spinner09";
inline constexpr char Spinners_Spinner09_Stick1[] = "Spinners/Spinner09/Stick1";
inline constexpr char Spinners_Spinner09_Pin[] = "Spinners/Spinner09/Pin";
// From here on a number written without padding gives the right path as well. Code that forgets
// the zero therefore works for spinners 10 to 30 and fails for the first nine.
inline constexpr char Spinners_Spinner10[] = "Spinners/Spinner10";
inline constexpr char Spinners_Spinner10_Stick1[] = "Spinners/Spinner10/Stick1";
inline constexpr char Spinners_Spinner10_Pin[] = "Spinners/Spinner10/Pin";
inline constexpr char Spinners_Spinner11[] = "Spinners/Spinner11";
inline constexpr char Spinners_Spinner11_Stick1[] = "Spinners/Spinner11/Stick1";
inline constexpr char Spinners_Spinner11_Pin[] = "Spinners/Spinner11/Pin";
inline constexpr char Spinners_Spinner12[] = "Spinners/Spinner12";
inline constexpr char Spinners_Spinner12_Stick1[] = "Spinners/Spinner12/Stick1";
inline constexpr char Spinners_Spinner12_Pin[] = "Spinners/Spinner12/Pin";
inline constexpr char Spinners_Spinner13[] = "Spinners/Spinner13";
inline constexpr char Spinners_Spinner13_Stick1[] = "Spinners/Spinner13/Stick1";
inline constexpr char Spinners_Spinner13_Pin[] = "Spinners/Spinner13/Pin";
inline constexpr char Spinners_Spinner14[] = "Spinners/Spinner14";
inline constexpr char Spinners_Spinner14_Stick1[] = "Spinners/Spinner14/Stick1";
inline constexpr char Spinners_Spinner14_Pin[] = "Spinners/Spinner14/Pin";
inline constexpr char Spinners_Spinner15[] = "Spinners/Spinner15";
inline constexpr char Spinners_Spinner15_Stick1[] = "Spinners/Spinner15/Stick1";
inline constexpr char Spinners_Spinner15_Pin[] = "Spinners/Spinner15/Pin";
inline constexpr char Spinners_Spinner16[] = "Spinners/Spinner16";
inline constexpr char Spinners_Spinner16_Stick1[] = "Spinners/Spinner16/Stick1";
inline constexpr char Spinners_Spinner16_Pin[] = "Spinners/Spinner16/Pin";
inline constexpr char Spinners_Spinner17[] = "Spinners/Spinner17";
inline constexpr char Spinners_Spinner17_Stick1[] = "Spinners/Spinner17/Stick1";
inline constexpr char Spinners_Spinner17_Pin[] = "Spinners/Spinner17/Pin";
inline constexpr char Spinners_Spinner18[] = "Spinners/Spinner18";
inline constexpr char Spinners_Spinner18_Stick1[] = "Spinners/Spinner18/Stick1";
inline constexpr char Spinners_Spinner18_Pin[] = "Spinners/Spinner18/Pin";
inline constexpr char Spinners_Spinner19[] = "Spinners/Spinner19";
inline constexpr char Spinners_Spinner19_Stick1[] = "Spinners/Spinner19/Stick1";
inline constexpr char Spinners_Spinner19_Pin[] = "Spinners/Spinner19/Pin";
// The pattern of three entries holds without exception for all thirty: the spinner, its Stick1 and
// its Pin. That is what allows three arrays of equal length below.
inline constexpr char Spinners_Spinner20[] = "Spinners/Spinner20";
inline constexpr char Spinners_Spinner20_Stick1[] = "Spinners/Spinner20/Stick1";
inline constexpr char Spinners_Spinner20_Pin[] = "Spinners/Spinner20/Pin";
inline constexpr char Spinners_Spinner21[] = "Spinners/Spinner21";
inline constexpr char Spinners_Spinner21_Stick1[] = "Spinners/Spinner21/Stick1";
inline constexpr char Spinners_Spinner21_Pin[] = "Spinners/Spinner21/Pin";
inline constexpr char Spinners_Spinner22[] = "Spinners/Spinner22";
inline constexpr char Spinners_Spinner22_Stick1[] = "Spinners/Spinner22/Stick1";
inline constexpr char Spinners_Spinner22_Pin[] = "Spinners/Spinner22/Pin";
inline constexpr char Spinners_Spinner23[] = "Spinners/Spinner23";
inline constexpr char Spinners_Spinner23_Stick1[] = "Spinners/Spinner23/Stick1";
inline constexpr char Spinners_Spinner23_Pin[] = "Spinners/Spinner23/Pin";
inline constexpr char Spinners_Spinner24[] = "Spinners/Spinner24";
inline constexpr char Spinners_Spinner24_Stick1[] = "Spinners/Spinner24/Stick1";
inline constexpr char Spinners_Spinner24_Pin[] = "Spinners/Spinner24/Pin";
inline constexpr char Spinners_Spinner25[] = "Spinners/Spinner25";
inline constexpr char Spinners_Spinner25_Stick1[] = "Spinners/Spinner25/Stick1";
inline constexpr char Spinners_Spinner25_Pin[] = "Spinners/Spinner25/Pin";
inline constexpr char Spinners_Spinner26[] = "Spinners/Spinner26";
inline constexpr char Spinners_Spinner26_Stick1[] = "Spinners/Spinner26/Stick1";
inline constexpr char Spinners_Spinner26_Pin[] = "Spinners/Spinner26/Pin";
inline constexpr char Spinners_Spinner27[] = "Spinners/Spinner27";
inline constexpr char Spinners_Spinner27_Stick1[] = "Spinners/Spinner27/Stick1";
inline constexpr char Spinners_Spinner27_Pin[] = "Spinners/Spinner27/Pin";
inline constexpr char Spinners_Spinner28[] = "Spinners/Spinner28";
inline constexpr char Spinners_Spinner28_Stick1[] = "Spinners/Spinner28/Stick1";
inline constexpr char Spinners_Spinner28_Pin[] = "Spinners/Spinner28/Pin";
inline constexpr char Spinners_Spinner29[] = "Spinners/Spinner29";
inline constexpr char Spinners_Spinner29_Stick1[] = "Spinners/Spinner29/Stick1";
inline constexpr char Spinners_Spinner29_Pin[] = "Spinners/Spinner29/Pin";
// The last spinner is number 30 and element 29 of its array. The positions that follow go up to
// 31, so the two groups do not have the same length.
inline constexpr char Spinners_Spinner30[] = "Spinners/Spinner30";
inline constexpr char Spinners_Spinner30_Stick1[] = "Spinners/Spinner30/Stick1";
inline constexpr char Spinners_Spinner30_Pin[] = "Spinners/Spinner30/Pin";
// Unlike the spinners, the 31 children are numbered without a leading zero, "Positions/1" and not
// "Positions/01". The two groups of this scene thus need different formatting if a path is ever
// built from a number.
inline constexpr char Positions[] = "Positions";
inline constexpr char Positions_1[] = "Positions/1";
inline constexpr char Positions_2[] = "Positions/2";
inline constexpr char Positions_3[] = "Positions/3";
inline constexpr char Positions_4[] = "Positions/4";
inline constexpr char Positions_5[] = "Positions/5";
inline constexpr char Positions_6[] = "Positions/6";
inline constexpr char Positions_7[] = "Positions/7";
inline constexpr char Positions_8[] = "Positions/8";
inline constexpr char Positions_9[] = "Positions/9";
inline constexpr char Positions_10[] = "Positions/10";
inline constexpr char Positions_11[] = "Positions/11";
inline constexpr char Positions_12[] = "Positions/12";
inline constexpr char Positions_13[] = "Positions/13";
inline constexpr char Positions_14[] = "Positions/14";
inline constexpr char Positions_15[] = "Positions/15";
inline constexpr char Positions_16[] = "Positions/16";
inline constexpr char Positions_17[] = "Positions/17";
inline constexpr char Positions_18[] = "Positions/18";
// Numbers with two digits share their first digit with the short ones: "Positions/1" is a prefix
// of this path and of ten others here. Match a position by its whole path.
inline constexpr char Positions_19[] = "Positions/19";
inline constexpr char Positions_20[] = "Positions/20";
inline constexpr char Positions_21[] = "Positions/21";
inline constexpr char Positions_22[] = "Positions/22";
inline constexpr char Positions_23[] = "Positions/23";
inline constexpr char Positions_24[] = "Positions/24";
inline constexpr char Positions_25[] = "Positions/25";
inline constexpr char Positions_26[] = "Positions/26";
inline constexpr char Positions_27[] = "Positions/27";
inline constexpr char Positions_28[] = "Positions/28";
inline constexpr char Positions_29[] = "Positions/29";
inline constexpr char Positions_30[] = "Positions/30";
inline constexpr char Positions_31[] = "Positions/31";
// A top-level node beside the numbered positions and not one of them. Positions_n does not contain
// it, so code that chooses among that array's elements will not come upon it.
inline constexpr char P_AboveFinish[] = "P_AboveFinish";
inline constexpr char Teleports[] = "Teleports";
// As in track 6, the teleports are listed as 2, 3, 4, 5, 1, 6, 7, 8, 9, and number 1 is found
// after number 5.
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_Shape[] = "Teleports/2/Shape";
inline constexpr char Teleports_3[] = "Teleports/3";
inline constexpr char Teleports_3_Shape[] = "Teleports/3/Shape";
inline constexpr char Teleports_4[] = "Teleports/4";
inline constexpr char Teleports_4_Shape[] = "Teleports/4/Shape";
inline constexpr char Teleports_5[] = "Teleports/5";
inline constexpr char Teleports_5_Shape[] = "Teleports/5/Shape";
inline constexpr char Teleports_1[] = "Teleports/1";
inline constexpr char Teleports_1_Shape[] = "Teleports/1/Shape";
inline constexpr char Teleports_6[] = "Teleports/6";
inline constexpr char Teleports_6_Shape[] = "Teleports/6/Shape";
inline constexpr char Teleports_7[] = "Teleports/7";
inline constexpr char Teleports_7_Shape[] = "Teleports/7/Shape";
inline constexpr char Teleports_8[] = "Teleports/8";
inline constexpr char Teleports_8_Shape[] = "Teleports/8/Shape";
inline constexpr char Teleports_9[] = "Teleports/9";
inline constexpr char Teleports_9_Shape[] = "Teleports/9/Shape";
inline constexpr char A_TrackTP[] = "A_TrackTP";
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 148> kNodes{"A_SlowDown", "A_SlowDown/Shape", "SB_Frame", "Spinners", "Spinners/Spinner01", "Spinners/Spinner01/Stick1", "Spinners/Spinner01/Pin", "Spinners/Spinner02", "Spinners/Spinner02/Stick1", "Spinners/Spinner02/Pin", "Spinners/Spinner03", "Spinners/Spinner03/Stick1", "Spinners/Spinner03/Pin", "Spinners/Spinner04", "Spinners/Spinner04/Stick1", "Spinners/Spinner04/Pin", "Spinners/Spinner05", "Spinners/Spinner05/Stick1", "Spinners/Spinner05/Pin", "Spinners/Spinner06", "Spinners/Spinner06/Stick1", "Spinners/Spinner06/Pin", "Spinners/Spinner07", "Spinners/Spinner07/Stick1", "Spinners/Spinner07/Pin", "Spinners/Spinner08", "Spinners/Spinner08/Stick1", "Spinners/Spinner08/Pin", "Spinners/Spinner09", "Spinners/Spinner09/Stick1", "Spinners/Spinner09/Pin", "Spinners/Spinner10", "Spinners/Spinner10/Stick1", "Spinners/Spinner10/Pin", "Spinners/Spinner11", "Spinners/Spinner11/Stick1", "Spinners/Spinner11/Pin", "Spinners/Spinner12", "Spinners/Spinner12/Stick1", "Spinners/Spinner12/Pin", "Spinners/Spinner13", "Spinners/Spinner13/Stick1", "Spinners/Spinner13/Pin", "Spinners/Spinner14", "Spinners/Spinner14/Stick1", "Spinners/Spinner14/Pin", "Spinners/Spinner15", "Spinners/Spinner15/Stick1", "Spinners/Spinner15/Pin", "Spinners/Spinner16", "Spinners/Spinner16/Stick1", "Spinners/Spinner16/Pin", "Spinners/Spinner17", "Spinners/Spinner17/Stick1", "Spinners/Spinner17/Pin", "Spinners/Spinner18", "Spinners/Spinner18/Stick1", "Spinners/Spinner18/Pin", "Spinners/Spinner19", "Spinners/Spinner19/Stick1", "Spinners/Spinner19/Pin", "Spinners/Spinner20", "Spinners/Spinner20/Stick1", "Spinners/Spinner20/Pin", "Spinners/Spinner21", "Spinners/Spinner21/Stick1", "Spinners/Spinner21/Pin", "Spinners/Spinner22", "Spinners/Spinner22/Stick1", "Spinners/Spinner22/Pin", "Spinners/Spinner23", "Spinners/Spinner23/Stick1", "Spinners/Spinner23/Pin", "Spinners/Spinner24", "Spinners/Spinner24/Stick1", "Spinners/Spinner24/Pin", "Spinners/Spinner25", "Spinners/Spinner25/Stick1", "Spinners/Spinner25/Pin", "Spinners/Spinner26", "Spinners/Spinner26/Stick1", "Spinners/Spinner26/Pin", "Spinners/Spinner27", "Spinners/Spinner27/Stick1", "Spinners/Spinner27/Pin", "Spinners/Spinner28", "Spinners/Spinner28/Stick1", "Spinners/Spinner28/Pin", "Spinners/Spinner29", "Spinners/Spinner29/Stick1", "Spinners/Spinner29/Pin", "Spinners/Spinner30", "Spinners/Spinner30/Stick1", "Spinners/Spinner30/Pin", "Positions", "Positions/1", "Positions/2", "Positions/3", "Positions/4", "Positions/5", "Positions/6", "Positions/7", "Positions/8", "Positions/9", "Positions/10", "Positions/11", "Positions/12", "Positions/13", "Positions/14", "Positions/15", "Positions/16", "Positions/17", "Positions/18", "Positions/19", "Positions/20", "Positions/21", "Positions/22", "Positions/23", "Positions/24", "Positions/25", "Positions/26", "Positions/27", "Positions/28", "Positions/29", "Positions/30", "Positions/31", "P_AboveFinish", "Teleports", "Teleports/2", "Teleports/2/Shape", "Teleports/3", "Teleports/3/Shape", "Teleports/4", "Teleports/4/Shape", "Teleports/5", "Teleports/5/Shape", "Teleports/1", "Teleports/1/Shape", "Teleports/6", "Teleports/6/Shape", "Teleports/7", "Teleports/7/Shape", "Teleports/8", "Teleports/8/Shape", "Teleports/9", "Teleports/9/Shape", "A_TrackTP", "A_TrackTP/Shape"};

// Element i is the spinner with number i + 1, so [0] is Spinner01, [8] is Spinner09 and [29] is
// Spinner30.
inline constexpr std::array<std::string_view, 30> Spinners_Spinner_n{"Spinners/Spinner01", "Spinners/Spinner02", "Spinners/Spinner03", "Spinners/Spinner04", "Spinners/Spinner05", "Spinners/Spinner06", "Spinners/Spinner07", "Spinners/Spinner08", "Spinners/Spinner09", "Spinners/Spinner10", "Spinners/Spinner11", "Spinners/Spinner12", "Spinners/Spinner13", "Spinners/Spinner14", "Spinners/Spinner15", "Spinners/Spinner16", "Spinners/Spinner17", "Spinners/Spinner18", "Spinners/Spinner19", "Spinners/Spinner20", "Spinners/Spinner21", "Spinners/Spinner22", "Spinners/Spinner23", "Spinners/Spinner24", "Spinners/Spinner25", "Spinners/Spinner26", "Spinners/Spinner27", "Spinners/Spinner28", "Spinners/Spinner29", "Spinners/Spinner30"};
// One stick for each spinner, at the same index as the spinner. The fixed 1 in Stick1 belongs to
// the node's name and does not count spinners.
inline constexpr std::array<std::string_view, 30> Spinners_Spinner_n_Stick1{"Spinners/Spinner01/Stick1", "Spinners/Spinner02/Stick1", "Spinners/Spinner03/Stick1", "Spinners/Spinner04/Stick1", "Spinners/Spinner05/Stick1", "Spinners/Spinner06/Stick1", "Spinners/Spinner07/Stick1", "Spinners/Spinner08/Stick1", "Spinners/Spinner09/Stick1", "Spinners/Spinner10/Stick1", "Spinners/Spinner11/Stick1", "Spinners/Spinner12/Stick1", "Spinners/Spinner13/Stick1", "Spinners/Spinner14/Stick1", "Spinners/Spinner15/Stick1", "Spinners/Spinner16/Stick1", "Spinners/Spinner17/Stick1", "Spinners/Spinner18/Stick1", "Spinners/Spinner19/Stick1", "Spinners/Spinner20/Stick1", "Spinners/Spinner21/Stick1", "Spinners/Spinner22/Stick1", "Spinners/Spinner23/Stick1", "Spinners/Spinner24/Stick1", "Spinners/Spinner25/Stick1", "Spinners/Spinner26/Stick1", "Spinners/Spinner27/Stick1", "Spinners/Spinner28/Stick1", "Spinners/Spinner29/Stick1", "Spinners/Spinner30/Stick1"};
// The pins complete the set: index 11 gives "Spinners/Spinner12", its Stick1 and its Pin across
// the three arrays. All three have 30 elements, so one loop bound serves them.
inline constexpr std::array<std::string_view, 30> Spinners_Spinner_n_Pin{"Spinners/Spinner01/Pin", "Spinners/Spinner02/Pin", "Spinners/Spinner03/Pin", "Spinners/Spinner04/Pin", "Spinners/Spinner05/Pin", "Spinners/Spinner06/Pin", "Spinners/Spinner07/Pin", "Spinners/Spinner08/Pin", "Spinners/Spinner09/Pin", "Spinners/Spinner10/Pin", "Spinners/Spinner11/Pin", "Spinners/Spinner12/Pin", "Spinners/Spinner13/Pin", "Spinners/Spinner14/Pin", "Spinners/Spinner15/Pin", "Spinners/Spinner16/Pin", "Spinners/Spinner17/Pin", "Spinners/Spinner18/Pin", "Spinners/Spinner19/Pin", "Spinners/Spinner20/Pin", "Spinners/Spinner21/Pin", "Spinners/Spinner22/Pin", "Spinners/Spinner23/Pin", "Spinners/Spinner24/Pin", "Spinners/Spinner25/Pin", "Spinners/Spinner26/Pin", "Spinners/Spinner27/Pin", "Spinners/Spinner28/Pin", "Spinners/Spinner29/Pin", "Spinners/Spinner30/Pin"};
// One element longer than the spinner arrays. A shared loop has to stop at 30, or index 30, which
// is "Positions/31" here, goes past the end of the others.
inline constexpr std::array<std::string_view, 31> Positions_n{"Positions/1", "Positions/2", "Positions/3", "Positions/4", "Positions/5", "Positions/6", "Positions/7", "Positions/8", "Positions/9", "Positions/10", "Positions/11", "Positions/12", "Positions/13", "Positions/14", "Positions/15", "Positions/16", "Positions/17", "Positions/18", "Positions/19", "Positions/20", "Positions/21", "Positions/22", "Positions/23", "Positions/24", "Positions/25", "Positions/26", "Positions/27", "Positions/28", "Positions/29", "Positions/30", "Positions/31"};
// In numeric order once more, in contrast to the scene's list, so [0] is number 1 and [4] is
// number 5. The size is 9, far less than the 31 positions.
inline constexpr std::array<std::string_view, 9> Teleports_n{"Teleports/1", "Teleports/2", "Teleports/3", "Teleports/4", "Teleports/5", "Teleports/6", "Teleports/7", "Teleports/8", "Teleports/9"};
// Each element belongs to the teleport at the same index in the array above. Where a teleport's
// node is already at hand, the short name "Shape" from that node reaches the same child.
inline constexpr std::array<std::string_view, 9> Teleports_n_Shape{"Teleports/1/Shape", "Teleports/2/Shape", "Teleports/3/Shape", "Teleports/4/Shape", "Teleports/5/Shape", "Teleports/6/Shape", "Teleports/7/Shape", "Teleports/8/Shape", "Teleports/9/Shape"};

}  // namespace track_7

namespace track_8 {

// The list of this scene opens with the elevators, and the frame comes after them and after
// SB_Housing.
inline constexpr char kScene[] = "scenes/tracks/8/track.scene";
// 1 << 2, the same value as the first pad bits of track 5 and one of the three bits in
// kMarbleBits. The equal numbers do not make the constants exchangeable: each belongs to its own
// scene, and one can change without the other.
inline constexpr std::uint32_t kPulseBits = 4;

// Twelve branches of three entries, the number, Follower and Elevator, which with this parent
// makes 1 + 12 * 3 = 37.
inline constexpr char PathElevators[] = "PathElevators";
inline constexpr char PathElevators_1[] = "PathElevators/1";
inline constexpr char PathElevators_1_Follower[] = "PathElevators/1/Follower";
// The elevator hangs below the follower and is carried by it. No Shape is listed under it, unlike
// the zones on the followers of track 2, so the path ends one level earlier.
inline constexpr char PathElevators_1_Follower_Elevator[] = "PathElevators/1/Follower/Elevator";
inline constexpr char PathElevators_2[] = "PathElevators/2";
inline constexpr char PathElevators_2_Follower[] = "PathElevators/2/Follower";
inline constexpr char PathElevators_2_Follower_Elevator[] = "PathElevators/2/Follower/Elevator";
inline constexpr char PathElevators_3[] = "PathElevators/3";
inline constexpr char PathElevators_3_Follower[] = "PathElevators/3/Follower";
inline constexpr char PathElevators_3_Follower_Elevator[] = "PathElevators/3/Follower/Elevator";
inline constexpr char PathElevators_4[] = "PathElevators/4";
inline constexpr char PathElevators_4_Follower[] = "PathElevators/4/Follower";
inline constexpr char PathElevators_4_Follower_Elevator[] = "PathElevators/4/Follower/Elevator";
inline constexpr char PathElevators_5[] = "PathElevators/5";
inline constexpr char PathElevators_5_Follower[] = "PathElevators/5/Follower";
inline constexpr char PathElevators_5_Follower_Elevator[] = "PathElevators/5/Follower/Elevator";
inline constexpr char PathElevators_6[] = "PathElevators/6";
inline constexpr char PathElevators_6_Follower[] = "PathElevators/6/Follower";
inline constexpr char PathElevators_6_Follower_Elevator[] = "PathElevators/6/Follower/Elevator";
inline constexpr char PathElevators_7[] = "PathElevators/7";
inline constexpr char PathElevators_7_Follower[] = "PathElevators/7/Follower";
inline constexpr char PathElevators_7_Follower_Elevator[] = "PathElevators/7/Follower/Elevator";
inline constexpr char PathElevators_8[] = "PathElevators/8";
inline constexpr char PathElevators_8_Follower[] = "PathElevators/8/Follower";
inline constexpr char PathElevators_8_Follower_Elevator[] = "PathElevators/8/Follower/Elevator";
inline constexpr char PathElevators_9[] = "PathElevators/9";
inline constexpr char PathElevators_9_Follower[] = "PathElevators/9/Follower";
inline constexpr char PathElevators_9_Follower_Elevator[] = "PathElevators/9/Follower/Elevator";
// "PathElevators/1" is also the beginning of numbers 10, 11 and 12. A test for the first branch
// has to include the slash after the number, as in "PathElevators/1/".
inline constexpr char PathElevators_10[] = "PathElevators/10";
inline constexpr char PathElevators_10_Follower[] = "PathElevators/10/Follower";
inline constexpr char PathElevators_10_Follower_Elevator[] = "PathElevators/10/Follower/Elevator";
inline constexpr char PathElevators_11[] = "PathElevators/11";
inline constexpr char PathElevators_11_Follower[] = "PathElevators/11/Follower";
inline constexpr char PathElevators_11_Follower_Elevator[] = "PathElevators/11/Follower/Elevator";
inline constexpr char PathElevators_12[] = "PathElevators/12";
inline constexpr char PathElevators_12_Follower[] = "PathElevators/12/Follower";
inline constexpr char PathElevators_12_Follower_Elevator[] = "PathElevators/12/Follower/Elevator";
// A single top-level node next to twelve branches. It is not below PathElevators, so a walk
// through that group's children does not meet it.
inline constexpr char T_Elevators[] = "T_Elevators";
inline constexpr char SB_Housing[] = "SB_Housing";
inline constexpr char SB_Frame[] = "SB_Frame";
inline constexpr char Spinners[] = "Spinners";
// The names are Spinner1Right, Spinner2, Spinner3Right and Spinner4. The ending on two of them
// breaks the numbering, and there is no array of spinners for this track. "Spinners/Spinner1" and
// "Spinners/Spinner3" are not valid paths here.
inline constexpr char Spinners_Spinner1Right[] = "Spinners/Spinner1Right";
inline constexpr char Spinners_Spinner1Right_Stick1[] = "Spinners/Spinner1Right/Stick1";
inline constexpr char Spinners_Spinner1Right_Pin[] = "Spinners/Spinner1Right/Pin";
inline constexpr char Spinners_Spinner2[] = "Spinners/Spinner2";
inline constexpr char Spinners_Spinner2_Stick1[] = "Spinners/Spinner2/Stick1";
inline constexpr char Spinners_Spinner2_Pin[] = "Spinners/Spinner2/Pin";
inline constexpr char Spinners_Spinner3Right[] = "Spinners/Spinner3Right";
inline constexpr char Spinners_Spinner3Right_Stick1[] = "Spinners/Spinner3Right/Stick1";
inline constexpr char Spinners_Spinner3Right_Pin[] = "Spinners/Spinner3Right/Pin";
inline constexpr char Spinners_Spinner4[] = "Spinners/Spinner4";
inline constexpr char Spinners_Spinner4_Stick1[] = "Spinners/Spinner4/Stick1";
inline constexpr char Spinners_Spinner4_Pin[] = "Spinners/Spinner4/Pin";
// Stands beside JumpAreas and not inside it: one is the node "SB_Jump", the other a parent of
// three areas with shapes. Changing one of them does not reach the other.
inline constexpr char SB_Jump[] = "SB_Jump";
// Three children named Right, High and Left, each with a Shape. Without numbers there is no array,
// and the order in the list, with High in the middle, is the scene's order and not a ranking.
inline constexpr char JumpAreas[] = "JumpAreas";
inline constexpr char JumpAreas_A_Jump_Right[] = "JumpAreas/A_Jump_Right";
inline constexpr char JumpAreas_A_Jump_Right_Shape[] = "JumpAreas/A_Jump_Right/Shape";
inline constexpr char JumpAreas_A_Jump_High[] = "JumpAreas/A_Jump_High";
inline constexpr char JumpAreas_A_Jump_High_Shape[] = "JumpAreas/A_Jump_High/Shape";
inline constexpr char JumpAreas_A_Jump_Left[] = "JumpAreas/A_Jump_Left";
inline constexpr char JumpAreas_A_Jump_Left_Shape[] = "JumpAreas/A_Jump_Left/Shape";
// The left group has one area and the right group two. Only the right one therefore has arrays;
// the left area is reached through GoLeftAreas_A_GoLeft1. Code that treats both sides alike has to
// bridge this.
inline constexpr char GoLeftAreas[] = "GoLeftAreas";
inline constexpr char GoLeftAreas_A_GoLeft1[] = "GoLeftAreas/A_GoLeft1";
inline constexpr char GoLeftAreas_A_GoLeft1_Shape[] = "GoLeftAreas/A_GoLeft1/Shape";
inline constexpr char GoRightAreas[] = "GoRightAreas";
inline constexpr char GoRightAreas_A_GoRight1[] = "GoRightAreas/A_GoRight1";
inline constexpr char GoRightAreas_A_GoRight1_Shape[] = "GoRightAreas/A_GoRight1/Shape";
inline constexpr char GoRightAreas_A_GoRight2[] = "GoRightAreas/A_GoRight2";
inline constexpr char GoRightAreas_A_GoRight2_Shape[] = "GoRightAreas/A_GoRight2/Shape";
// Two teleports, the fewest of any track that lists them, as many as in track 10. No group of
// positions is listed beside them in this scene.
inline constexpr char Teleports[] = "Teleports";
inline constexpr char Teleports_1[] = "Teleports/1";
inline constexpr char Teleports_1_Shape[] = "Teleports/1/Shape";
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_Shape[] = "Teleports/2/Shape";
inline constexpr char A_TrackTP[] = "A_TrackTP";
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";
inline constexpr char A_GravityChanger[] = "A_GravityChanger";
inline constexpr char A_GravityChanger_Shape[] = "A_GravityChanger/Shape";
inline constexpr char A_MassChanger[] = "A_MassChanger";
inline constexpr char A_MassChanger_Shape[] = "A_MassChanger/Shape";
// The counterpart in name of A_NoSelfCollision in tracks 2 and 5. As the names differ by two
// letters in the middle, a copied binding from those tracks finds nothing here.
inline constexpr char A_SelfCollision[] = "A_SelfCollision";
inline constexpr char A_SelfCollision_Shape[] = "A_SelfCollision/Shape";
// One shape below one node, as in track 9. The code for track 5, where the node of this name has
// six children and none called Shape, cannot be reused for it.
inline constexpr char FixStuck[] = "FixStuck";
inline constexpr char FixStuck_Shape[] = "FixStuck/Shape";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 84> kNodes{"PathElevators", "PathElevators/1", "PathElevators/1/Follower", "PathElevators/1/Follower/Elevator", "PathElevators/2", "PathElevators/2/Follower", "PathElevators/2/Follower/Elevator", "PathElevators/3", "PathElevators/3/Follower", "PathElevators/3/Follower/Elevator", "PathElevators/4", "PathElevators/4/Follower", "PathElevators/4/Follower/Elevator", "PathElevators/5", "PathElevators/5/Follower", "PathElevators/5/Follower/Elevator", "PathElevators/6", "PathElevators/6/Follower", "PathElevators/6/Follower/Elevator", "PathElevators/7", "PathElevators/7/Follower", "PathElevators/7/Follower/Elevator", "PathElevators/8", "PathElevators/8/Follower", "PathElevators/8/Follower/Elevator", "PathElevators/9", "PathElevators/9/Follower", "PathElevators/9/Follower/Elevator", "PathElevators/10", "PathElevators/10/Follower", "PathElevators/10/Follower/Elevator", "PathElevators/11", "PathElevators/11/Follower", "PathElevators/11/Follower/Elevator", "PathElevators/12", "PathElevators/12/Follower", "PathElevators/12/Follower/Elevator", "T_Elevators", "SB_Housing", "SB_Frame", "Spinners", "Spinners/Spinner1Right", "Spinners/Spinner1Right/Stick1", "Spinners/Spinner1Right/Pin", "Spinners/Spinner2", "Spinners/Spinner2/Stick1", "Spinners/Spinner2/Pin", "Spinners/Spinner3Right", "Spinners/Spinner3Right/Stick1", "Spinners/Spinner3Right/Pin", "Spinners/Spinner4", "Spinners/Spinner4/Stick1", "Spinners/Spinner4/Pin", "SB_Jump", "JumpAreas", "JumpAreas/A_Jump_Right", "JumpAreas/A_Jump_Right/Shape", "JumpAreas/A_Jump_High", "JumpAreas/A_Jump_High/Shape", "JumpAreas/A_Jump_Left", "JumpAreas/A_Jump_Left/Shape", "GoLeftAreas", "GoLeftAreas/A_GoLeft1", "GoLeftAreas/A_GoLeft1/Shape", "GoRightAreas", "GoRightAreas/A_GoRight1", "GoRightAreas/A_GoRight1/Shape", "GoRightAreas/A_GoRight2", "GoRightAreas/A_GoRight2/Shape", "Teleports", "Teleports/1", "Teleports/1/Shape", "Teleports/2", "Teleports/2/Shape", "A_TrackTP", "A_TrackTP/Shape", "A_GravityChanger", "A_GravityChanger/Shape", "A_MassChanger", "A_MassChanger/Shape", "A_SelfCollision", "A_SelfCollision/Shape", "FixStuck", "FixStuck/Shape"};

// The order is numeric, so [9] is "PathElevators/10" and [1] is "PathElevators/2"; a list sorted
// as text would have 10 in second place.
inline constexpr std::array<std::string_view, 12> PathElevators_n{"PathElevators/1", "PathElevators/2", "PathElevators/3", "PathElevators/4", "PathElevators/5", "PathElevators/6", "PathElevators/7", "PathElevators/8", "PathElevators/9", "PathElevators/10", "PathElevators/11", "PathElevators/12"};
// The followers in the order of their branches. A value computed from the index, such as an even
// spacing of i / 12 along a path, would give 0 for branch 1 and 0.5 for branch 7.
inline constexpr std::array<std::string_view, 12> PathElevators_n_Follower{"PathElevators/1/Follower", "PathElevators/2/Follower", "PathElevators/3/Follower", "PathElevators/4/Follower", "PathElevators/5/Follower", "PathElevators/6/Follower", "PathElevators/7/Follower", "PathElevators/8/Follower", "PathElevators/9/Follower", "PathElevators/10/Follower", "PathElevators/11/Follower", "PathElevators/12/Follower"};
// Index i leads to the elevator carried by the follower at i in the array before. Both are needed
// where a node is moved along its path and its body is handled separately.
inline constexpr std::array<std::string_view, 12> PathElevators_n_Follower_Elevator{"PathElevators/1/Follower/Elevator", "PathElevators/2/Follower/Elevator", "PathElevators/3/Follower/Elevator", "PathElevators/4/Follower/Elevator", "PathElevators/5/Follower/Elevator", "PathElevators/6/Follower/Elevator", "PathElevators/7/Follower/Elevator", "PathElevators/8/Follower/Elevator", "PathElevators/9/Follower/Elevator", "PathElevators/10/Follower/Elevator", "PathElevators/11/Follower/Elevator", "PathElevators/12/Follower/Elevator"};
// Holds the two right areas only. The left area is not an element, so this array must not be taken
// for a list of all areas that push sideways.
inline constexpr std::array<std::string_view, 2> GoRightAreas_A_GoRight_n{"GoRightAreas/A_GoRight1", "GoRightAreas/A_GoRight2"};
inline constexpr std::array<std::string_view, 2> GoRightAreas_A_GoRight_n_Shape{"GoRightAreas/A_GoRight1/Shape", "GoRightAreas/A_GoRight2/Shape"};
inline constexpr std::array<std::string_view, 2> Teleports_n{"Teleports/1", "Teleports/2"};
// With two elements each, this and Teleports_n are indexed by 0 and 1, and the teleport with
// number 2 is at index 1. Index 2 is already outside.
inline constexpr std::array<std::string_view, 2> Teleports_n_Shape{"Teleports/1/Shape", "Teleports/2/Shape"};

}  // namespace track_8

namespace track_9 {

// Named alike in all scenes, so a mistaken namespace gives a valid path to another scene and no
// error at compile time.
inline constexpr char kScene[] = "scenes/tracks/9/track.scene";
// The only constant here that names itself a mask without a matching layer; track 3 has both. The
// value is one bit, 1 << 1, and 2 & 7 is 2, so this mask selects a body that carries kMarbleBits.
inline constexpr std::uint32_t kSolidMask = 2;

inline constexpr char SB_Frame[] = "SB_Frame";
// Five numbered children without further levels. The nodes are bound as a whole, and nothing below
// them is offered by path.
inline constexpr char RotAnim[] = "RotAnim";
inline constexpr char RotAnim_1[] = "RotAnim/1";
inline constexpr char RotAnim_2[] = "RotAnim/2";
inline constexpr char RotAnim_3[] = "RotAnim/3";
inline constexpr char RotAnim_4[] = "RotAnim/4";
inline constexpr char RotAnim_5[] = "RotAnim/5";
// Contains the text "RotAnim" but is a node of its own at top level. A search for that text
// instead of a comparison from the start of the path would count it among the animated nodes.
inline constexpr char T_RotAnim[] = "T_RotAnim";
// Three teleports with a Shape each, seven entries with the parent.
inline constexpr char Teleports[] = "Teleports";
inline constexpr char Teleports_1[] = "Teleports/1";
inline constexpr char Teleports_1_Shape[] = "Teleports/1/Shape";
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_Shape[] = "Teleports/2/Shape";
inline constexpr char Teleports_3[] = "Teleports/3";
inline constexpr char Teleports_3_Shape[] = "Teleports/3/Shape";
inline constexpr char A_TrackTP[] = "A_TrackTP";
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";
// The path is equal to the one in tracks 5 and 8, but here no A_MassChanger stands beside it. Code
// taken over from those tracks must not expect that second node.
inline constexpr char A_GravityChanger[] = "A_GravityChanger";
inline constexpr char A_GravityChanger_Shape[] = "A_GravityChanger/Shape";
inline constexpr char FixStuck[] = "FixStuck";
inline constexpr char FixStuck_Shape[] = "FixStuck/Shape";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 21> kNodes{"SB_Frame", "RotAnim", "RotAnim/1", "RotAnim/2", "RotAnim/3", "RotAnim/4", "RotAnim/5", "T_RotAnim", "Teleports", "Teleports/1", "Teleports/1/Shape", "Teleports/2", "Teleports/2/Shape", "Teleports/3", "Teleports/3/Shape", "A_TrackTP", "A_TrackTP/Shape", "A_GravityChanger", "A_GravityChanger/Shape", "FixStuck", "FixStuck/Shape"};

// Elements 0 to 4 are the nodes 1 to 5. The parent "RotAnim" is left out, so turning each element
// does not turn the parent a second time.
inline constexpr std::array<std::string_view, 5> RotAnim_n{"RotAnim/1", "RotAnim/2", "RotAnim/3", "RotAnim/4", "RotAnim/5"};
// Shorter than the array before it. The number of animated nodes, 5, and the number of teleports,
// 3, are unrelated, and each loop should use the size of its own array.
inline constexpr std::array<std::string_view, 3> Teleports_n{"Teleports/1", "Teleports/2", "Teleports/3"};
inline constexpr std::array<std::string_view, 3> Teleports_n_Shape{"Teleports/1/Shape", "Teleports/2/Shape", "Teleports/3/Shape"};

}  // namespace track_9

namespace track_10 {

// The last scene of the table, and the one that departs most from the naming of shapes: besides
// Shape it uses Shape0, Shape1 and Shape2.
inline constexpr char kScene[] = "scenes/tracks/10/track.scene";
// The lowest bit, the same value as the part mask of track 3. It is contained in kMarbleBits, as 7
// & 1 is 1. To take it away from a body and leave the other bits, use & ~1, which turns 7 into 6.
inline constexpr std::uint32_t kObstacleBits = 1;

inline constexpr char SB_Frame[] = "SB_Frame";
inline constexpr char SB_Pegs[] = "SB_Pegs";
// Parent of fifteen nodes without listed children. The numbers run from 1 to 15 without a gap and
// without leading zeros.
inline constexpr char Intermittent[] = "Intermittent";
inline constexpr char Intermittent_1[] = "Intermittent/1";
inline constexpr char Intermittent_2[] = "Intermittent/2";
inline constexpr char Intermittent_3[] = "Intermittent/3";
inline constexpr char Intermittent_4[] = "Intermittent/4";
inline constexpr char Intermittent_5[] = "Intermittent/5";
inline constexpr char Intermittent_6[] = "Intermittent/6";
inline constexpr char Intermittent_7[] = "Intermittent/7";
inline constexpr char Intermittent_8[] = "Intermittent/8";
inline constexpr char Intermittent_9[] = "Intermittent/9";
// Begins with the same text as number 1, like the five numbers after it, so here too the whole
// path has to be compared.
inline constexpr char Intermittent_10[] = "Intermittent/10";
inline constexpr char Intermittent_11[] = "Intermittent/11";
inline constexpr char Intermittent_12[] = "Intermittent/12";
inline constexpr char Intermittent_13[] = "Intermittent/13";
inline constexpr char Intermittent_14[] = "Intermittent/14";
inline constexpr char Intermittent_15[] = "Intermittent/15";
inline constexpr char Teleports[] = "Teleports";
// This teleport has two shapes, Shape and Shape2, and the second teleport has one. Both shapes
// belong to the same parent node, so they are two parts of one teleport and not two teleports.
inline constexpr char Teleports_1[] = "Teleports/1";
inline constexpr char Teleports_1_Shape[] = "Teleports/1/Shape";
// Not an element of Teleports_n_Shape, which takes in the children called exactly Shape. Code that
// switches a teleport's shapes by that array alone leaves this one as it was.
inline constexpr char Teleports_1_Shape2[] = "Teleports/1/Shape2";
inline constexpr char Teleports_2[] = "Teleports/2";
inline constexpr char Teleports_2_Shape[] = "Teleports/2/Shape";
// The shapes of the gravity and velocity nodes are counted from 0 here. "A_Gravity_Right/Shape"
// does not exist; the first shape is Shape0 even where it is the only one.
inline constexpr char A_Gravity_Right[] = "A_Gravity_Right";
inline constexpr char A_Gravity_Right_Shape0[] = "A_Gravity_Right/Shape0";
inline constexpr char A_Gravity_Up[] = "A_Gravity_Up";
inline constexpr char A_Gravity_Up_Shape0[] = "A_Gravity_Up/Shape0";
// The only one of the four gravity nodes with a second shape. Code that assumes a single Shape0
// for each direction would miss "A_Gravity_Left/Shape1".
inline constexpr char A_Gravity_Left[] = "A_Gravity_Left";
inline constexpr char A_Gravity_Left_Shape0[] = "A_Gravity_Left/Shape0";
inline constexpr char A_Gravity_Left_Shape1[] = "A_Gravity_Left/Shape1";
inline constexpr char A_Gravity_Down[] = "A_Gravity_Down";
inline constexpr char A_Gravity_Down_Shape0[] = "A_Gravity_Down/Shape0";
// A_Vel_Up and A_Vel_Up2 have two shapes each, A_Vel_Left and A_Vel_Right one each. That makes six
// shapes on four nodes, and no array covers them, so each is bound by its constant.
inline constexpr char A_Vel_Up[] = "A_Vel_Up";
inline constexpr char A_Vel_Up_Shape0[] = "A_Vel_Up/Shape0";
inline constexpr char A_Vel_Up_Shape1[] = "A_Vel_Up/Shape1";
// A separate node and not a second shape of A_Vel_Up. The 2 here counts nodes, while the 0 and 1
// in its children count shapes, as in "A_Vel_Up2/Shape1".
inline constexpr char A_Vel_Up2[] = "A_Vel_Up2";
inline constexpr char A_Vel_Up2_Shape0[] = "A_Vel_Up2/Shape0";
inline constexpr char A_Vel_Up2_Shape1[] = "A_Vel_Up2/Shape1";
inline constexpr char A_Vel_Left[] = "A_Vel_Left";
inline constexpr char A_Vel_Left_Shape0[] = "A_Vel_Left/Shape0";
inline constexpr char A_Vel_Right[] = "A_Vel_Right";
inline constexpr char A_Vel_Right_Shape0[] = "A_Vel_Right/Shape0";
// Listed before FixStuck, as the scene has it. The second name has no number, so there is no array
// for the pair, and "FixStuck1" is not a node of this track.
inline constexpr char FixStuck2[] = "FixStuck2";
inline constexpr char FixStuck2_Shape[] = "FixStuck2/Shape";
inline constexpr char FixStuck[] = "FixStuck";
inline constexpr char FixStuck_Shape[] = "FixStuck/Shape";
// At the end of the list as in tracks 6 and 7, but in the other tracks further nodes follow it. It
// should be found by its path and not as the next to last entry.
inline constexpr char A_TrackTP[] = "A_TrackTP";
inline constexpr char A_TrackTP_Shape[] = "A_TrackTP/Shape";

// Every node path above, in scene order.
inline constexpr std::array<std::string_view, 49> kNodes{"SB_Frame", "SB_Pegs", "Intermittent", "Intermittent/1", "Intermittent/2", "Intermittent/3", "Intermittent/4", "Intermittent/5", "Intermittent/6", "Intermittent/7", "Intermittent/8", "Intermittent/9", "Intermittent/10", "Intermittent/11", "Intermittent/12", "Intermittent/13", "Intermittent/14", "Intermittent/15", "Teleports", "Teleports/1", "Teleports/1/Shape", "Teleports/1/Shape2", "Teleports/2", "Teleports/2/Shape", "A_Gravity_Right", "A_Gravity_Right/Shape0", "A_Gravity_Up", "A_Gravity_Up/Shape0", "A_Gravity_Left", "A_Gravity_Left/Shape0", "A_Gravity_Left/Shape1", "A_Gravity_Down", "A_Gravity_Down/Shape0", "A_Vel_Up", "A_Vel_Up/Shape0", "A_Vel_Up/Shape1", "A_Vel_Up2", "A_Vel_Up2/Shape0", "A_Vel_Up2/Shape1", "A_Vel_Left", "A_Vel_Left/Shape0", "A_Vel_Right", "A_Vel_Right/Shape0", "FixStuck2", "FixStuck2/Shape", "FixStuck", "FixStuck/Shape", "A_TrackTP", "A_TrackTP/Shape"};

// Fifteen elements, with node number i + 1 at index i. Alternating by i % 2 starts with node 1, so
// even indexes are the odd-numbered nodes.
inline constexpr std::array<std::string_view, 15> Intermittent_n{"Intermittent/1", "Intermittent/2", "Intermittent/3", "Intermittent/4", "Intermittent/5", "Intermittent/6", "Intermittent/7", "Intermittent/8", "Intermittent/9", "Intermittent/10", "Intermittent/11", "Intermittent/12", "Intermittent/13", "Intermittent/14", "Intermittent/15"};
inline constexpr std::array<std::string_view, 2> Teleports_n{"Teleports/1", "Teleports/2"};
// Two shapes out of the three that belong to the teleports; "Teleports/1/Shape2" is the third and
// has to be added by hand.
inline constexpr std::array<std::string_view, 2> Teleports_n_Shape{"Teleports/1/Shape", "Teleports/2/Shape"};

}  // namespace track_10

// Each course scene and the node paths the code may bind in it.
struct Scene {
    // A view without a copy. It stays valid because it is taken from a constant with static
    // storage; a Scene made from a temporary std::string would be left pointing at freed memory.
    std::string_view file;
    // The span keeps only a pointer and a length, which lets lists of different sizes, from 16 to
    // 148 paths, share one type. It does not own the paths, so the array behind it has to outlive
    // the Scene, as the kNodes constants do.
    std::span<const std::string_view> nodes;
};
// The mixer is at index 0 and the map template at 1, so track n is at n + 1 and track 10 at 11.
// The twelve lists hold 656 paths together. The size is written out: one scene too many does not
// compile, but one too few leaves a last entry with an empty file and no nodes. A new scene needs
// its namespace, a line here and a larger size.
inline constexpr std::array<Scene, 12> kScenes{{
    {mixer::kScene, mixer::kNodes},
    {map_template::kScene, map_template::kNodes},
    {track_1::kScene, track_1::kNodes},
    {track_2::kScene, track_2::kNodes},
    {track_3::kScene, track_3::kNodes},
    {track_4::kScene, track_4::kNodes},
    {track_5::kScene, track_5::kNodes},
    {track_6::kScene, track_6::kNodes},
    {track_7::kScene, track_7::kNodes},
    {track_8::kScene, track_8::kNodes},
    {track_9::kScene, track_9::kNodes},
    {track_10::kScene, track_10::kNodes},
}};

}  // namespace game::course
// clang-format on
