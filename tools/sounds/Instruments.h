#pragma once

// Each of these is an `Instrument`.

/// A warm wooden bar.
float Marimba(float hertz, float seconds);
/// A small glassy bell that rings for about a second.
float Bell(float hertz, float seconds);
/// A soft chord voice that swells in.
float Pad(float hertz, float seconds);
/// A bursting bubble: its pitch leaps up by an octave.
float Bubble(float hertz, float seconds);
/// A drum whose pitch drops to the note.
float Drum(float hertz, float seconds);
/// A short hiss, brighter for a higher note.
float Shaker(float hertz, float seconds);
