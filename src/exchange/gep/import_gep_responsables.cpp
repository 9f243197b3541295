// The GEP import's guardians and their links to the pupils (declared in import_gep.h).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/appels_gardes.h"
#include "engine/domain/extraction.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/requetes_personne.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"

namespace nv {
namespace {
namespace import_gep_responsables_detail {

using RE = IServiceResponsablesEleve;

// The guardian of those names and first line of address, of the GEP civility, else of each civility.
uint32_t ResponsableExistant(TBaseXiZYV& ABase, const TypeResponsableGEP& AGEP) {
  if (!ABase.FRequetesPersonne) return 0;
  const std::string nom = AGEP.Nom.VersChaine(), prenoms = AGEP.Prenoms.VersChaine(),
                    adresse = AGEP.Adresse1.VersChaine();
  if (const uint32_t r =
          ABase.FRequetesPersonne->NumeroResponsableDeNomEtPrenomsAdresse(nom, prenoms, adresse, AGEP.NumeroCivilite))
    return r;
  if (ABase.FCivilite)
    for (uint32_t civilite : ABase.FCivilite->NumerosArticles())
      if (const uint32_t r =
              ABase.FRequetesPersonne->NumeroResponsableDeNomEtPrenomsAdresse(nom, prenoms, adresse, civilite))
        return r;
  return 0;
}

// The GEP family's guardians set on the pupil's record: the first, its kinship and its convocation; the
// second and its kinship, convoked as well.
void AffecterResponsables(TBaseXiZYV& ABase, uint32_t AFiche, const TypeResponsablesEleveGEP& AGEP,
                          const std::map<uint32_t, uint32_t>& ACorrespondances) {
  const auto responsable = [&](uint32_t AGEPNumero) {
    const auto c = ACorrespondances.find(AGEPNumero);
    return c == ACorrespondances.end() ? 0u : c->second;
  };
  const uint32_t r1 = responsable(AGEP.NumeroResponsableGEP1), r2 = responsable(AGEP.NumeroResponsableGEP2);
  AppelGarde<RE>(ABase, [&](RE& S) {
    S.ModifierResponsable1(AFiche, r1);
    S.ModifierResponsable2(AFiche, r2);
  });
  if (r1)
    AppelGarde<RE>(ABase, [&](RE& S) {
      S.ModifierLienParente1(AFiche, AGEP.NumeroLienParente1);
      S.ModifierResponsable1Convoque(AFiche, true);
    });
  if (r2)
    AppelGarde<RE>(ABase, [&](RE& S) {
      S.ModifierLienParente2(AFiche, AGEP.NumeroLienParente2);
      S.ModifierResponsable2Convoque(AFiche, true);
    });
  AppelGarde<RE>(ABase, [&](RE& S) { S.ModifierNumeroEREGEP(AFiche, AGEP.NumeroEREGEP); });
}

}  // namespace import_gep_responsables_detail
}  // namespace

namespace ir = import_gep_responsables_detail;

size_t ImporterResponsablesGEP(TBaseXiZYV& ABase, std::map<uint32_t, uint32_t>& ACorrespondances) {
  TXiResponsableGEP* responsablesGEP = ABase.FResponsableGEP;
  if (!responsablesGEP || !ABase.FResponsable) return 0;
  const uint16_t modes = ModesTraitementGEP();
  size_t crees = 0;
  for (uint32_t n : responsablesGEP->NumerosArticles()) {
    const TypeResponsableGEP gep = responsablesGEP->Get(n);
    if (const uint32_t existant = ir::ResponsableExistant(ABase, gep)) {
      ACorrespondances[n] = existant;
      continue;
    }
    // The synchronisation creates no guardian.
    if (modes == ModeGEPSynchroEleves) continue;
    TypeCoordonnees c{};
    if (ABase.FCoordonnees) ABase.FCoordonnees->InitialiserArticle(c);
    c.Adresse1 = gep.Adresse1.VersChaine();
    c.Adresse2 = gep.Adresse2.VersChaine();
    c.Adresse3 = gep.Adresse3.VersChaine();
    c.Adresse4 = gep.Adresse4.VersChaine();
    c.CodePostal = gep.CodePostal.VersChaine();
    c.NumeroPays = gep.NumeroPays;
    c.TelephoneFixe = gep.Telephone.VersChaine();
    c.TelephonePortable.Numero = gep.TelephonePortable.VersChaine();
    c.AutreTelephone = gep.AutreTelephone.VersChaine();
    c.SMSAutorise = gep.AvecSMS;
    c.AdressePrivee = gep.AdressePrivee;
    c.EMail = gep.EMail.VersChaine();
    // No national identifier is none, not 0; a guardian holding this one gives it up first.
    const uint32_t ident = gep.IdPrv != 0 ? gep.IdPrv : IdentSconetAucun;
    if (ident != IdentSconetAucun)
      if (const uint32_t detenteur = ABase.FResponsable->NumeroArticleDIdentSconet(ident))
        AppelGarde<IServiceResponsable>(
            ABase, [&](IServiceResponsable& S) { return S.ModifierIdentSconet(detenteur, IdentSconetAucun); });
    const uint32_t cree = AppelGardeCreation<IServiceResponsable>(
        ABase, *ABase.FResponsable, [&](IServiceResponsable& S, uint32_t& ACree) {
          return S.CreerAvecInfosCompletAuthDefaut(gep.Nom.VersChaine(), gep.Prenoms.VersChaine(), gep.NumeroSituation,
                                                   gep.NumeroCivilite, true, gep.NumeroProfession, ident, false, false,
                                                   0, 0, 0, c, ACree);
        });
    if (!cree) continue;
    ACorrespondances[n] = cree;
    ++crees;
  }
  return crees;
}

std::vector<std::pair<int, int>> DeplacementsRencontresResponsables(uint32_t AO1, uint32_t AO2, uint32_t AN1,
                                                                    uint32_t AN2) {
  std::vector<std::pair<int, int>> deplacements;
  // The first's participations move once, to the place the new guardians leave them.
  if (AN1 != AO1) {
    if (AN2 == AO2 || (AN2 != AO1 && AN1 != AO2))
      deplacements.emplace_back(1, 1);
    else if (AN2 == AO1 && AN1 != AO2)
      deplacements.emplace_back(1, 2);
    else if (AN1 == AO2 && AN2 != AO1)
      deplacements.emplace_back(2, 1);
  }
  if (AN2 != AO2 && AN2 != AO1) deplacements.emplace_back(2, 2);
  return deplacements;
}

size_t LierResponsablesElevesGEP(TBaseXiZYV& ABase, const std::map<uint32_t, uint32_t>& ACorrespondances) {
  TXiResponsablesEleveGEP* famillesGEP = ABase.FResponsablesEleveGEP;
  TXiResponsablesEleve* fiches = ABase.FResponsablesEleve;
  if (!famillesGEP || !fiches || !ABase.FEleveGEP || !ABase.FEleve) return 0;
  const bool miseAJour = (ModesTraitementGEP() & ModeGEPMiseAJourEleves) != 0;
  size_t liees = 0;
  for (uint32_t elevesGEP : ABase.FEleveGEP->NumerosArticles()) {
    const uint32_t famille = ABase.FEleveGEP->Get(elevesGEP).NumeroResponsablesEleveGEP;
    if (!famille || !famillesGEP->Existe(famille)) continue;
    const TypeResponsablesEleveGEP gep = famillesGEP->Get(famille);
    for (uint32_t eleve : ABase.FEleve->NumerosArticlesDEleveGEPNumero(elevesGEP)) {
      uint32_t fiche = fiches->NumeroArticleDEleveNumero(eleve);
      if (fiche && !miseAJour) continue;
      if (!fiche && !miseAJour && !ABase.FEleve->Get(eleve).EstExtrait) continue;
      if (!fiche) {
        AppelGarde<ir::RE>(ABase, [&](ir::RE& S) { S.Creer(eleve, fiche); });
        if (!fiche || !fiches->Existe(fiche)) continue;
      } else {
        // An update keeps a family that already has these guardians.
        const TypeResponsablesEleve avant = fiches->Get(fiche);
        const auto r = [&](uint32_t AGEPNumero) {
          const auto c = ACorrespondances.find(AGEPNumero);
          return c == ACorrespondances.end() ? 0u : c->second;
        };
        if (avant.NumeroResponsable1 == r(gep.NumeroResponsableGEP1) &&
            avant.NumeroResponsable2 == r(gep.NumeroResponsableGEP2) && avant.NumeroEREGEP == gep.NumeroEREGEP)
          continue;
      }
      ir::AffecterResponsables(ABase, fiche, gep, ACorrespondances);
      ModifierEstExtraitEleve(&ABase, eleve, true);
      ++liees;
    }
  }
  return liees;
}

}  // namespace nv
