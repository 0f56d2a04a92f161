// The media objects made at start-up.
#pragma once

class Settings;

// Creates gMovieList and gDeckManager and loads the deck and figure libraries.
void CreateMediaManagers(Settings* settings);
// Creates gSoundManager.
void CreateSoundManager(Settings* settings);
// The program's end: the sound stops and gSoundManager goes with its library.
void DeleteSoundManager();
// The program's end: gDeckManager goes with its deck and figure libraries, and gMovieList;
// the deck's variant mark is as in a fresh process.
void DeleteMediaManagers();
