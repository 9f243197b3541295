// Keeping the table positions of the current base intact around work that may move them: a stack of the
// calling thread's current-article result code, the saving and restoring of every current article of
// the base at the current rank, and the two hooks that the server's start-up installs around each
// processing of pending messages (`TraiterMessagesEnSauvantCourants`).
//
// The hooks: before, when the current rank holds a base, its current articles are saved; after, they are
// restored. When no base was there before, that pass restores nothing, even if a base opened meanwhile:
// a restore never runs without the save of the same pass.
//
// Callers pair the pushes and pops of the result code around work that runs other look-ups, so that a
// caller testing the code after that work sees its own last result. Popping an empty stack changes
// nothing.
//
// Threads: the stack and the hooks' state are process-wide, used from the main thread; the result code
// itself is per thread.
#pragma once

namespace nv {

void EmpilerResultatXiCourant();
void DepilerResultatXiCourant();

// Every current article of the base at the current rank saved, or put back; nothing without a base.
void SauverArticlesCourantsBase();
void RestaurerArticlesCourantsBase();

void AvantTraitementMessages();
void ApresTraitementMessages();

// Installs the two hooks above around the message pump (the server's start-up).
void InstallerCrochetsTraitementMessages();

}  // namespace nv
