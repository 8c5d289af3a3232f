#ifndef VEK_VECTORSTATE_H
#define VEK_VECTORSTATE_H

// On x86 processors with wide vector registers, code that leaves the upper
// halves of those registers in use (the dynamic loader's symbol lookups when
// a plugin is loaded, some library string routines) makes every later scalar
// floating-point instruction of SQLite and of our own loops wait on a false
// dependency; a scan of a million rows then takes half as long again. Clearing
// the upper halves before a long run of such work restores full speed; it is
// cheap and harmless when nothing was in use, and does nothing elsewhere.
namespace VectorState {

// Clears the upper halves of the vector registers of the calling thread.
void clearUpper();

// Clears them each time the calling thread's event loop wakes, so that work
// started by an event runs at full speed whatever ran before it.
void clearOnEveryWake();

} // namespace VectorState

#endif
