// The correction of the precision entries after the load of an older base, over the services the
// product's local proxy list creates: an entry of the form "exclusive resource" on a room relation
// becomes "primary resource" through the precision-entry service (checked and journalled like any
// change), the entries of other relations or other forms are left as they are.
#include <gtest/gtest.h>

#include <string>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/timetable/corrections_version13.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using F = TypeFormePrecision;

// The three entries change one condition at a time, the genre of the relation or the form, so a
// correction that ignored either one would fail a case.
TEST(CorrectionsPrecisionsServices, AnExclusiveRoomEntryBecomesPrimaryThroughThePrecisionEntryService) {
  // The empty list names no net table to instantiate; the articles below are loaded straight into
  // the model's tables.
  TStockageZYV s({});
  TBaseXiZYV& b = *s.BaseXi;
  // The list has to be in place before the correction runs, as the change goes through a service
  // found in it.
  s.NetBase->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&b), s.NetBase));
  const uint32_t salle = ChargerArticle(*b.FSalle, 1, [](TypeSalle& x) { x.Nom = "S1"; });
  const uint32_t classe = ChargerArticle(*b.FClasse, 1, [](TypeClasse& x) { x.Nom = "6A"; });
  const uint32_t matiere = ChargerArticle(*b.FMatiere, 1, [](TypeMatiere& x) { x.Code = "MA"; });
  const uint32_t alternance = ChargerArticle(*b.FAlternance, 1, [](TypeAlternance& x) { x.Code = "A"; });
  const uint32_t ponderation = ChargerArticle(*b.FPonderation, 1, [](TypePonderation& x) {
    x.Numerateur = 1;
    x.Denominateur = 1;
  });
  const uint32_t cours = ChargerArticle(*b.FCours, 1, [](TypeCours&) {});
  uint32_t ident = 0;
  // Both relations share the course and the full domain, so only the genre and number of the
  // resource tell them apart.
  const auto relation = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    return ChargerArticle(*b.FRelationCoursRessource, ++ident, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = cours;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.DomaineRelation = TypeDomaine::DomainePlein();
    });
  };
  const uint32_t relSalle = relation(TypeGenreRessource::Salle, salle);
  const uint32_t relClasse = relation(TypeGenreRessource::Classe, classe);
  uint32_t identSaisie = 0;
  // The counter goes up before each use, so the entries get idents 1, 2 and 3 in the order of the
  // calls.
  const auto saisie = [&](uint32_t ARelation, int32_t AGroupe, F AForme) {
    return ChargerArticle(*b.FSaisiePrecision, ++identSaisie, [&](TypeSaisiePrecision& x) {
      x.NumeroRelationCoursRessource = ARelation;
      x.IndiceGroupePrecision = AGroupe;
      x.FormePrecision = AForme;
      x.NumeroMatierePrecisee = matiere;
      x.NumeroAlternancePrecisee = alternance;
      x.NumeroPonderationPrecisee = ponderation;
    });
  };
  struct Cas {
    uint32_t numero;
    F attendue;
  };
  // A braced list is evaluated from left to right, so all three entries exist, in this order,
  // before the correction is called. The two on the room relation take group indices 0 and 1.
  const Cas cas[] = {
      {saisie(relSalle, 0, F::fpRessourceExclusive), F::fpRessourcePrimaire},
      {saisie(relSalle, 1, F::fpClasseAPartager), F::fpClasseAPartager},
      {saisie(relClasse, 0, F::fpRessourceExclusive), F::fpRessourceExclusive},
  };

  CorrigerPrecisionsSallesExclusives(b);

  for (const Cas& c : cas) {
    SCOPED_TRACE(c.numero);
    // The entry is read again from the table by its number, so the form compared is the one held
    // after the correction.
    EXPECT_EQ(b.FSaisiePrecision->Get(c.numero).FormePrecision, c.attendue);
    // Number and ident can be compared because the idents count from 1 in creation order over a
    // table that starts empty.
    EXPECT_EQ(b.FSaisiePrecision->Get(c.numero).Ident, c.numero) << "the entry kept its ident";
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
