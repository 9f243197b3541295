// The relaxed subjects of a resource: look-up and setter.
#include "engine/domain/relations_assouplissement.h"

#include "engine/domain/appels_gardes.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_preferences_placement.h"

namespace nv {

// Looks up, tests, reaches and sets one relation identified by four values: diagnostic, resource
// genre, resource number and subject. The look-up here serves the other routines, which read its
// zero as absence. The setter compares that answer with the wanted state and calls the table
// service only when they differ. The forms without a base fetch the current one, and the test and
// the setter then pass it to the form of the same name that takes a base.
uint32_t NumeroRelationAssouplissementMatiereRessource(TBaseXiZYV& ABase, TypeDiagnostic ADiagnostic,
                                                       TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                       uint32_t ANumeroMatiere) {
  TXiRelationAssouplissementMatiereRessource* table = ABase.FRelationAssouplissementMatiereRessource;
  if (!table) return 0;
  return table->NumeroArticleDeDiagnosticRessourceEtMatiere(ADiagnostic, AGenreRessource, ANumeroRessource,
                                                            ANumeroMatiere);
}

bool ExisteRelationAssouplissementMatiereRessource(TBaseXiZYV& ABase, TypeDiagnostic ADiagnostic,
                                                   TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                   uint32_t ANumeroMatiere) {
  return NumeroRelationAssouplissementMatiereRessource(ABase, ADiagnostic, AGenreRessource, ANumeroRessource,
                                                       ANumeroMatiere) != 0;
}

bool DefinirRelationAssouplissementMatiereRessource(TBaseXiZYV& ABase, TypeDiagnostic ADiagnostic,
                                                    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                    bool APresence, uint32_t ANumeroMatiere) {
  // Without the table the answer is false even when absence is wanted, since this test comes
  // before the comparison of states.
  TXiRelationAssouplissementMatiereRessource* table = ABase.FRelationAssouplissementMatiereRessource;
  if (!table) return false;
  // Declared before the service calls, so that a creation or deletion which moves the table still
  // leaves the caller's current article in place.
  TSauvegardeCourants sauvegarde{table};
  const uint32_t numero = NumeroRelationAssouplissementMatiereRessource(ABase, ADiagnostic, AGenreRessource,
                                                                        ANumeroRessource, ANumeroMatiere);
  // Number 12 with APresence true, or 0 with APresence false, is already the wanted state and ends
  // here. Past this line, presence wanted means the number is 0, and absence wanted means it is
  // not.
  if ((numero != 0) == APresence) return true;
  using I = IServiceRelationAssouplissementMatiereRessource;
  // The guarded creation answers with a number, and zero is its failure; the comparison turns that
  // into the setter's true or false.
  if (APresence)
    return AppelGardeCreation<I>(ABase, *table, [&](I& AService, uint32_t& ACree) {
             // The service takes the resource before its kind.
             AService.Creer(ADiagnostic, ANumeroRessource, AGenreRessource, ANumeroMatiere, ACree);
           }) != 0;
  // The number can't be 0 here, because an absent relation that was to be absent has already
  // returned above.
  return AppelGarde<I>(ABase, [&](I& AService) { AService.Supprimer(numero); });
}

bool AccederRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, uint32_t ANumeroMatiere) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FRelationAssouplissementMatiereRessource) return false;
  const uint32_t numero = NumeroRelationAssouplissementMatiereRessource(*base, ADiagnostic, AGenreRessource,
                                                                        ANumeroRessource, ANumeroMatiere);
  // No current article is saved here, since staying on the relation found is the result wanted.
  // When the number is 0 the table isn't moved.
  return numero != 0 && base->FRelationAssouplissementMatiereRessource->AccederParNumero(numero);
}

bool ExisteRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                   uint32_t ANumeroRessource, uint32_t ANumeroMatiere) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && ExisteRelationAssouplissementMatiereRessource(*base, ADiagnostic, AGenreRessource, ANumeroRessource,
                                                               ANumeroMatiere);
}

bool DefinirRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, bool APresence,
                                                    uint32_t ANumeroMatiere) {
  TBaseXiZYV* base = BaseZyvCourante();
  // APresence comes before the subject number in both forms. A bool and a cardinal convert to each
  // other silently, so exchanged arguments would compile and set another relation.
  return base && DefinirRelationAssouplissementMatiereRessource(*base, ADiagnostic, AGenreRessource, ANumeroRessource,
                                                                APresence, ANumeroMatiere);
}

}  // namespace nv
