// The reference checks of a table verifier: the references its table declares, and its rows.
#include "verify/declaration_verifications.h"

namespace nv {

// With an empty row list no declared reference is replaced, so each gets a check described by its
// own declaration. The verifier classes made by NV_VERIFICATEUR_TABLE override this to pass the
// rows of their table.
void TVerificateurTable_Declare::AjouterVerificateurs(IIgnorerVerificationArticle* AIgnorer) {
  AjouterReferences({}, AIgnorer);
}

// Works in three passes: pair rows with declared references by field offset, walk the declared
// references to fill their places, then append the rows left over. For declared fields A, B, C, D
// and rows C, A, E, the checks come out as C, B, A, D, E: the places of A and C are filled in row
// order, B and D keep their own, and E, which the table does not declare, goes last.
void TVerificateurTable_Declare::AjouterReferences(const std::vector<TDescriptionReference>& ALignes,
                                                   IIgnorerVerificationArticle* AIgnorer) {
  // The declared reference each row replaces (nil: none); the declared references without a row.
  std::vector<TReferencement*> remplacee(ALignes.size(), nullptr);
  std::vector<TReferencement*> declarees;
  // Without a table object the list stays empty: no row finds a reference to replace, and the last
  // loop adds them all in row order.
  if (TXiClientServeur_* xi = XiObj()) declarees = xi->Referencements();
  std::vector<bool> sansLigne(declarees.size(), true);
  // The pairing is one to one. A row already paired is passed over, and a reference stops looking
  // once it has its row. A second row on the same field therefore stays unpaired and is appended
  // at the end as an additional check, unless the table declares that field twice.
  for (size_t r = 0; r < declarees.size(); ++r)
    for (size_t i = 0; i < ALignes.size() && sansLigne[r]; ++i)
      if (!remplacee[i] && ALignes[i].Offset == declarees[r]->FChamp->Offset()) {
        remplacee[i] = declarees[r];
        sansLigne[r] = false;
      }
  // The places of the declared references replaced take their rows in the rows' order.
  size_t suivante = 0;
  // The places without their own check are exactly as many as the paired rows, so the search for
  // the next paired row below stops before the end of the rows. Changing one of the two arrays
  // without the other would break this.
  for (size_t r = 0; r < declarees.size(); ++r) {
    if (sansLigne[r]) {
      AjouterVerificationArticle(NouvelleVerificationReference(DescriptionReferenceDeclaree(declarees[r]), AIgnorer));
      continue;
    }
    while (!remplacee[suivante]) ++suivante;
    // A copy, because the caller's rows are const and the description has to be completed with its
    // declared reference.
    TDescriptionReference ligne = ALignes[suivante];
    // The reference is the one of the row's own field, not the one at place r, which gives only
    // the position. In the example above, row C stands in the place of A but still carries the
    // reference declared for C.
    ligne.Reference = remplacee[suivante++];
    AjouterVerificationArticle(NouvelleVerificationReference(std::move(ligne), AIgnorer));
  }
  for (size_t i = 0; i < ALignes.size(); ++i)
    if (!remplacee[i]) AjouterVerificationArticle(NouvelleVerificationReference(ALignes[i], AIgnorer));
}

namespace declaration {

// Only the first check at that offset goes; a second one on the same field would stay.
// ADescription is left untouched when nothing is found, so the result must be tested before it is
// used, as RemplacerVerificationReference does.
bool EnleverVerificationReference(TVerificateurTable& AVerificateur, int32_t AOffset,
                                  TDescriptionReference* ADescription) {
  for (TVerificationArticle* check : AVerificateur.VerificationsArticles()) {
    const TDescriptionReference* description = DescriptionDeVerification(check);
    // Checks that carry no reference description, for which the pointer is null, are passed over
    // whatever their class.
    if (description && description->Offset == AOffset) {
      // Copied before the removal, as the description is reached through the check that is about
      // to leave the verifier.
      if (ADescription) *ADescription = *description;
      AVerificateur.EnleverVerificationArticle(check);
      // Leaving at once keeps the loop from going on through a list that has just lost an entry.
      return true;
    }
  }
  // On this result RemplacerVerificationReference appends nothing, so a replacement row whose
  // field has no check at that moment adds no check at all.
  return false;
}

// Serves a whole member of the record, such as an array of structures, whose reference fields each
// have their own offset. Unlike the removal by single offset, it takes off every match, and
// finding none is not an error.
void EnleverVerificationsReferencesEntre(TVerificateurTable& AVerificateur, int32_t AOffset, size_t ATaille) {
  // The matches are gathered first and removed after the walk, so that the list of checks does not
  // change while it is being read.
  std::vector<TVerificationArticle*> aEnlever;
  for (TVerificationArticle* check : AVerificateur.VerificationsArticles()) {
    const TDescriptionReference* description = DescriptionDeVerification(check);
    // The range is half open: with an offset of 16 and a size of 12, fields at 16, 20 and 24 match
    // and one at 28 does not. The lower bound is tested first, so the difference is not negative
    // when it is converted to an unsigned size.
    if (description && description->Offset >= AOffset && static_cast<size_t>(description->Offset - AOffset) < ATaille)
      aEnlever.push_back(check);
  }
  for (TVerificationArticle* check : aEnlever) AVerificateur.EnleverVerificationArticle(check);
}

}  // namespace declaration

}  // namespace nv
