// The composer: turns a song's description into music, the same on every
// build. Chord progressions per section, melodies built from two-bar motifs
// that come back varied, a bass line, pads or arpeggios or comping for the
// harmony and, where it fits, drums.
#pragma once

#include <string>

#include "Song.h"

namespace kvmusic {

// Composes `song` and writes it to `path`; false when the file cannot be written.
bool ComposeSong(const SongDef& song, const std::string& path);

}  // namespace kvmusic
