// What the product's net tables tell the checker of base files (kernel/inspection_fichier_base.h) of their
// records' layout, for a process that builds no base of its own (the file checker tool). One thread.
#pragma once

namespace nv {

// Builds the product's net base over a new in-memory product base, as the server's base builds it, so that
// each of its net table classes notes whether it writes its records at a fixed size or field by field
// (NoterDispositionNetArticle), then frees both. No file is opened or written, no setting read, nothing
// registered stays behind. Raises what the construction raises.
void NoterDispositionsNetTablesZYV();

}  // namespace nv
