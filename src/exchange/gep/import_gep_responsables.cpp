// The GEP import's guardians and their links to the pupils (declared in import_gep.h).
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/cle_locale.h"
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
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/aides_imports.h"

namespace nv {
namespace {
namespace import_gep_responsables_detail {

using RE = IServiceResponsablesEleve;

// The text without its blanks at both ends.
std::string SansBlancs(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(" \t") - debut + 1);
}

// The GEP pupils of whom the GEP guardian is one of the family's guardians.
std::set<uint32_t> ElevesGEPDuResponsableGEP(TBaseXiZYV& ABase, uint32_t AResponsableGEP) {
  std::set<uint32_t> familles, eleves;
  if (!ABase.FResponsablesEleveGEP || !ABase.FEleveGEP) return eleves;
  for (uint32_t f : ABase.FResponsablesEleveGEP->NumerosArticles()) {
    const TypeResponsablesEleveGEP famille = ABase.FResponsablesEleveGEP->Get(f);
    if (famille.NumeroResponsableGEP1 == AResponsableGEP || famille.NumeroResponsableGEP2 == AResponsableGEP)
      familles.insert(f);
  }
  if (familles.empty()) return eleves;
  for (uint32_t e : ABase.FEleveGEP->NumerosArticles())
    if (familles.count(ABase.FEleveGEP->Get(e).NumeroResponsablesEleveGEP) != 0) eleves.insert(e);
  return eleves;
}

// The guardians by their names and first names (without blanks around them, case or accents), each
// list ascending as the table's: built once for a run of the import, then told of each guardian the run
// creates, so that a guardian is found without comparing its names with every other's.
class TResponsablesParNoms {
 public:
  explicit TResponsablesParNoms(const TXiResponsable& ATable) {
    for (uint32_t r : ATable.NumerosArticles())
      if (const TypeResponsable* responsable = ATable.Contenu(r)) Ajouter(r, responsable->Nom, responsable->Prenoms);
  }
  void Ajouter(uint32_t ANumero, const std::string& ANom, const std::string& APrenoms) {
    std::vector<uint32_t>& numeros = FNumeros[Cle(ANom, APrenoms)];
    numeros.insert(std::upper_bound(numeros.begin(), numeros.end(), ANumero), ANumero);
  }
  // The guardians of those names and first names, ascending; null when there are none.
  const std::vector<uint32_t>* Homonymes(const std::string& ANom, const std::string& APrenoms) const {
    const auto trouve = FNumeros.find(Cle(ANom, APrenoms));
    return trouve == FNumeros.end() ? nullptr : &trouve->second;
  }

 private:
  // The two keys joined by a zero byte, which neither holds.
  static std::string Cle(const std::string& ANom, const std::string& APrenoms) {
    return CleLocale(SansBlancs(ANom), TypeComparaisonLocale::IgnorerCasseEtAccents) + '\0' +
           CleLocale(SansBlancs(APrenoms), TypeComparaisonLocale::IgnorerCasseEtAccents);
  }
  std::unordered_map<std::string, std::vector<uint32_t>> FNumeros;
};

// The guardian of those names and first line of address, of the GEP civility, else of each civility; else
// the first guardian of those names and first names (without blanks around them, case or accents) one of
// whose pupils is linked to a GEP pupil of the GEP guardian.
uint32_t ResponsableExistant(TBaseXiZYV& ABase, uint32_t ANumeroGEP, const TypeResponsableGEP& AGEP,
                             const TResponsablesParNoms& AParNoms) {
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
  if (!ABase.FResponsable || !ABase.FResponsablesEleve || !ABase.FEleve) return 0;
  const std::vector<uint32_t>* homonymes = AParNoms.Homonymes(nom, prenoms);
  if (!homonymes) return 0;
  const std::set<uint32_t> elevesGEP = ElevesGEPDuResponsableGEP(ABase, ANumeroGEP);
  for (uint32_t r : *homonymes) {
    if (!ABase.FResponsable->Existe(r)) continue;
    for (uint32_t eleve : ABase.FResponsablesEleve->NumerosElevesDeResponsableNumero(r))
      if (ABase.FEleve->Existe(eleve) && elevesGEP.count(ABase.FEleve->Get(eleve).NumeroEleveGEP) != 0) return r;
  }
  return 0;
}

// The guardian brought to the GEP one, each field that differs (and, for most, is given) through its own
// method of the service; whether anything changed.
bool MettreAJourResponsable(TBaseXiZYV& ABase, uint32_t AResponsable, const TypeResponsableGEP& AGEP, uint32_t AIdent,
                            const TypeCoordonnees& AC) {
  using S = IServiceResponsable;
  const TypeResponsable a = ABase.FResponsable->Get(AResponsable);
  const TypeCoordonnees ac = ABase.FResponsable->GetCoordonnees(AResponsable);
  bool modifie = false;
  const auto appel = [&](bool ACondition, auto AModification) {
    if (ACondition && AppelGarde<S>(ABase, AModification)) modifie = true;
  };
  const auto donne = [](const std::string& AAncien, const std::string& ANouveau) {
    return AAncien != ANouveau && !ANouveau.empty();
  };
  appel(a.NumeroCivilite != AGEP.NumeroCivilite && AGEP.NumeroCivilite != 0,
        [&](S& s) { return s.ModifierCivilite(AResponsable, AGEP.NumeroCivilite); });
  appel(a.NumeroSituation != AGEP.NumeroSituation && AGEP.NumeroSituation != 0,
        [&](S& s) { return s.ModifierSituation(AResponsable, AGEP.NumeroSituation); });
  appel(a.NumeroProfession != AGEP.NumeroProfession && AGEP.NumeroProfession != 0,
        [&](S& s) { return s.ModifierProfession(AResponsable, AGEP.NumeroProfession); });
  appel(ac.NumeroPays != AC.NumeroPays && AC.NumeroPays != 0,
        [&](S& s) { return s.ModifierPays(AResponsable, AC.NumeroPays); });
  appel(ac.NumeroVille != AC.NumeroVille && AC.NumeroVille != 0,
        [&](S& s) { return s.ModifierVille(AResponsable, AC.NumeroVille); });
  appel(a.IdentSconet != AIdent && TRequetesSconet::EstValideIdentSconet(AIdent),
        [&](S& s) { return s.ModifierIdentSconet(AResponsable, AIdent); });
  if (!AC.Adresse1.empty() || !AC.Adresse2.empty() || !AC.Adresse3.empty() || !AC.Adresse4.empty()) {
    appel(ac.Adresse1 != AC.Adresse1, [&](S& s) { return s.ModifierAdresse1(AResponsable, AC.Adresse1); });
    appel(ac.Adresse2 != AC.Adresse2, [&](S& s) { return s.ModifierAdresse2(AResponsable, AC.Adresse2); });
    appel(ac.Adresse3 != AC.Adresse3, [&](S& s) { return s.ModifierAdresse3(AResponsable, AC.Adresse3); });
    appel(ac.Adresse4 != AC.Adresse4, [&](S& s) { return s.ModifierAdresse4(AResponsable, AC.Adresse4); });
  }
  appel(donne(ac.CodePostal, AC.CodePostal), [&](S& s) { return s.ModifierCodePostal(AResponsable, AC.CodePostal); });
  appel(donne(ac.TelephoneFixe, AC.TelephoneFixe),
        [&](S& s) { return s.ModifierTelephoneFixe(AResponsable, AC.TelephoneFixe); });
  appel(donne(ac.TelephonePortable.Numero, AC.TelephonePortable.Numero),
        [&](S& s) { return s.ModifierTelephonePortable(AResponsable, AC.TelephonePortable.Numero); });
  appel(donne(ac.AutreTelephone, AC.AutreTelephone),
        [&](S& s) { return s.ModifierTelephoneBureau(AResponsable, AC.AutreTelephone); });
  appel(donne(ac.EMail, AC.EMail), [&](S& s) { return s.ModifierEmail(AResponsable, AC.EMail, false); });
  appel(ac.SMSAutorise != AC.SMSAutorise && AC.SMSAutorise,
        [&](S& s) { return s.ModifierAutorisationSMS(AResponsable, true); });
  appel(ac.AdressePrivee != AC.AdressePrivee,
        [&](S& s) { return s.ModifierAdressePrivee(AResponsable, AC.AdressePrivee); });
  return modifie;
}

// Whether two address fields differ, blanks around them, case and accents aside.
bool Differe(const std::string& AUn, const std::string& AAutre) {
  return ComparerChainesLocale(SansBlancs(AUn), SansBlancs(AAutre)) != 0;
}

// The guardian of a GEP guardian in the run; 0 when none.
uint32_t Correspondant(const std::map<uint32_t, uint32_t>& ACorrespondances, uint32_t AGEPNumero) {
  const auto c = ACorrespondances.find(AGEPNumero);
  return AGEPNumero == 0 || c == ACorrespondances.end() ? 0u : c->second;
}

// The GEP family's guardians set on the pupil's record, emptied first: the first, its kinship, convoked;
// the second, its kinship, and convoked by the rule of ConvoquerResponsable2.
void AffecterResponsables(TBaseXiZYV& ABase, uint32_t AFiche, const TypeResponsablesEleveGEP& AGEP,
                          const std::map<uint32_t, uint32_t>& ACorrespondances) {
  const uint32_t r1 = Correspondant(ACorrespondances, AGEP.NumeroResponsableGEP1),
                 r2 = Correspondant(ACorrespondances, AGEP.NumeroResponsableGEP2);
  AppelGarde<RE>(ABase, [&](RE& S) {
    S.ModifierResponsable1(AFiche, 0);
    S.ModifierResponsable2(AFiche, 0);
  });
  if (r1)
    AppelGarde<RE>(ABase, [&](RE& S) {
      S.ModifierResponsable1(AFiche, r1);
      S.ModifierLienParente1(AFiche, AGEP.NumeroLienParente1);
      S.ModifierResponsable1Convoque(AFiche, true);
    });
  if (r2) {
    const bool convoque = ConvoquerResponsable2(ABase, r1, r2);
    AppelGarde<RE>(ABase, [&](RE& S) {
      S.ModifierResponsable2(AFiche, r2);
      S.ModifierLienParente2(AFiche, AGEP.NumeroLienParente2);
      S.ModifierResponsable2Convoque(AFiche, convoque);
    });
  }
  AppelGarde<RE>(ABase, [&](RE& S) { S.ModifierNumeroEREGEP(AFiche, AGEP.NumeroEREGEP); });
}

// The sessions of the pupil's meetings, ascending.
std::set<uint32_t> SessionsDeLEleve(TBaseXiZYV& ABase, uint32_t AEleve) {
  std::set<uint32_t> sessions;
  if (!ABase.FRencontre) return sessions;
  for (uint32_t r : ABase.FRencontre->NumerosArticlesDEleveNumero(AEleve))
    sessions.insert(ABase.FRencontre->Get(r).NumeroSessionRencontre);
  return sessions;
}

// The old guardian's participations in the pupil's meetings handed to the new one (dropped when there is
// none); from no old guardian, the new one added to each session, on its own with separate meetings, else
// with the other.
void DeplacerParticipations(TBaseXiZYV& ABase, uint32_t AEleve, const std::set<uint32_t>& ASessions, uint32_t AAncien,
                            uint32_t ANouveau, int ARangNouveau, bool ASeparees) {
  if (AAncien == 0) {
    if (ANouveau == 0) return;
    for (uint32_t session : ASessions)
      AppelGarde<IServiceRencontre>(ABase, [&](IServiceRencontre& S) {
        if (ASeparees)
          S.MAJDElevePourSession(AEleve, session, static_cast<uint32_t>(ARangNouveau));
        else
          S.ReunirResponsablesDElevePourSession(AEleve, session);
      });
    return;
  }
  if (!ABase.FRencontre || !ABase.FRelationRencontreResponsable) return;
  using RR = IServiceRelationRencontreResponsable;
  for (uint32_t rencontre : ABase.FRencontre->NumerosArticlesDEleveNumero(AEleve))
    for (uint32_t lien : ABase.FRelationRencontreResponsable->NumerosArticlesDeRencontreNumero(rencontre)) {
      if (ABase.FRelationRencontreResponsable->Get(lien).NumeroResponsable != AAncien) continue;
      if (ANouveau == 0)
        AppelGarde<RR>(ABase, [&](RR& S) { S.Supprimer(lien); });
      else if (ABase.FRelationRencontreResponsable->NumeroArticleDeRencontre(rencontre, ANouveau) == 0)
        AppelGarde<RR>(ABase, [&](RR& S) { S.ModifierResponsable(lien, ANouveau); });
    }
}

}  // namespace import_gep_responsables_detail
}  // namespace

namespace ir = import_gep_responsables_detail;

size_t ImporterResponsablesGEP(TBaseXiZYV& ABase, std::map<uint32_t, uint32_t>& ACorrespondances) {
  TXiResponsableGEP* responsablesGEP = ABase.FResponsableGEP;
  if (!responsablesGEP || !ABase.FResponsable) return 0;
  const uint16_t modes = ModesTraitementGEP();
  const bool synchronisation = modes == ModeGEPSynchroEleves;
  size_t crees = 0;
  // Each guardian is brought up to date once in a run, whatever the number of GEP guardians that find it.
  std::set<uint32_t> vus, elevesAMarquer;
  ir::TResponsablesParNoms parNoms(*ABase.FResponsable);
  for (uint32_t n : responsablesGEP->NumerosArticles()) {
    const TypeResponsableGEP gep = responsablesGEP->Get(n);
    TypeCoordonnees c{};
    if (ABase.FCoordonnees) ABase.FCoordonnees->InitialiserArticle(c);
    c.Adresse1 = gep.Adresse1.VersChaine();
    c.Adresse2 = gep.Adresse2.VersChaine();
    c.Adresse3 = gep.Adresse3.VersChaine();
    c.Adresse4 = gep.Adresse4.VersChaine();
    c.CodePostal = gep.CodePostal.VersChaine();
    if (!gep.Ville.VersChaine().empty())
      c.NumeroVille = TrouverOuCreerNumeroVille(TypeChaineCourte30(gep.Ville.VersChaine()),
                                                TypeChaineCourte3(gep.Departement.VersChaine()));
    c.NumeroPays = gep.NumeroPays;
    if (!gep.Telephone.VersChaine().empty()) c.TelephoneFixe = gep.Telephone.VersChaine();
    if (!gep.TelephonePortable.VersChaine().empty()) c.TelephonePortable.Numero = gep.TelephonePortable.VersChaine();
    if (!gep.AutreTelephone.VersChaine().empty()) c.AutreTelephone = gep.AutreTelephone.VersChaine();
    c.SMSAutorise = gep.AvecSMS;
    c.AdressePrivee = gep.AdressePrivee;
    c.EMail = gep.EMail.VersChaine();
    // No national identifier is none, not 0.
    const uint32_t ident = gep.IdPrv != 0 ? gep.IdPrv : IdentSconetAucun;
    if (const uint32_t existant = ir::ResponsableExistant(ABase, n, gep, parNoms)) {
      ACorrespondances[n] = existant;
      if (!vus.insert(existant).second) continue;
      if (synchronisation) {
        if (ABase.FResponsable->Get(existant).IdentSconet != ident && TRequetesSconet::EstValideIdentSconet(ident))
          AppelGarde<IServiceResponsable>(
              ABase, [&](IServiceResponsable& S) { return S.ModifierIdentSconet(existant, ident); });
      } else if ((modes & ModeGEPMiseAJourEleves) != 0 && ir::MettreAJourResponsable(ABase, existant, gep, ident, c)) {
        if (ABase.FResponsablesEleve)
          for (uint32_t eleve : ABase.FResponsablesEleve->NumerosElevesDeResponsableNumero(existant))
            elevesAMarquer.insert(eleve);
      }
      continue;
    }
    // The synchronisation creates no guardian.
    if (synchronisation) continue;
    // A guardian holding this national identifier gives it up first.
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
    if (const TypeResponsable* responsable = ABase.FResponsable->Contenu(cree))
      parNoms.Ajouter(cree, responsable->Nom, responsable->Prenoms);
    ACorrespondances[n] = cree;
    vus.insert(cree);
    ++crees;
  }
  // The pupils of the guardians brought up to date are marked extracted.
  if ((modes & ModeGEPMiseAJourEleves) != 0)
    for (uint32_t eleve : elevesAMarquer)
      if (ABase.FEleve && ABase.FEleve->Existe(eleve)) ModifierEstExtraitEleve(&ABase, eleve, true);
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

bool ConvoquerResponsable2(TBaseXiZYV& ABase, uint32_t AResponsable1, uint32_t AResponsable2) {
  TXiResponsable* responsables = ABase.FResponsable;
  if (!responsables || !responsables->Existe(AResponsable2)) return false;
  if (AResponsable1 == 0 || !responsables->Existe(AResponsable1) ||
      ir::SansBlancs(responsables->Get(AResponsable1).Nom).empty())
    return true;
  if (responsables->Get(AResponsable2).NumeroCivilite == 0) return false;
  const TypeCoordonnees c1 = responsables->GetCoordonnees(AResponsable1),
                        c2 = responsables->GetCoordonnees(AResponsable2);
  for (const auto& [un, deux] : {std::pair{&c1.Adresse1, &c2.Adresse1}, std::pair{&c1.Adresse2, &c2.Adresse2},
                                 std::pair{&c1.Adresse3, &c2.Adresse3}, std::pair{&c1.Adresse4, &c2.Adresse4},
                                 std::pair{&c1.CodePostal, &c2.CodePostal}})
    if (ir::Differe(*un, *deux) && !ir::SansBlancs(*deux).empty()) return true;
  return c1.NumeroVille != c2.NumeroVille && c2.NumeroVille != 0;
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
      if (!miseAJour) {
        // An import gives a family only to an extracted pupil that has none.
        if (fiche || !ABase.FEleve->Get(eleve).EstExtrait) continue;
        AppelGarde<ir::RE>(ABase, [&](ir::RE& S) { S.Creer(eleve, fiche); });
        if (!fiche || !fiches->Existe(fiche)) continue;
        ir::AffecterResponsables(ABase, fiche, gep, ACorrespondances);
        ++liees;
        continue;
      }
      const std::set<uint32_t> sessions = ir::SessionsDeLEleve(ABase, eleve);
      if (!fiche) {
        AppelGarde<ir::RE>(ABase, [&](ir::RE& S) { S.Creer(eleve, fiche); });
        if (!fiche || !fiches->Existe(fiche)) continue;
        ir::AffecterResponsables(ABase, fiche, gep, ACorrespondances);
        ModifierEstExtraitEleve(&ABase, eleve, true);
        for (uint32_t session : sessions)
          AppelGarde<IServiceRencontre>(ABase,
                                        [&](IServiceRencontre& S) { S.MAJDElevePourSession(eleve, session, 3); });
        ++liees;
        continue;
      }
      // An update keeps a family that already has these guardians.
      const TypeResponsablesEleve avant = fiches->Get(fiche);
      const uint32_t n1 = ir::Correspondant(ACorrespondances, gep.NumeroResponsableGEP1),
                     n2 = ir::Correspondant(ACorrespondances, gep.NumeroResponsableGEP2);
      if (avant.NumeroResponsable1 == n1 && avant.NumeroResponsable2 == n2 && avant.NumeroEREGEP == gep.NumeroEREGEP)
        continue;
      ir::AffecterResponsables(ABase, fiche, gep, ACorrespondances);
      const uint32_t o1 = avant.NumeroResponsable1, o2 = avant.NumeroResponsable2;
      for (const auto& [ancien, nouveau] : DeplacementsRencontresResponsables(o1, o2, n1, n2))
        ir::DeplacerParticipations(ABase, eleve, sessions, ancien == 1 ? o1 : o2, nouveau == 1 ? n1 : n2, nouveau,
                                   avant.RencontresSeparees);
      ModifierEstExtraitEleve(&ABase, eleve, true);
      ++liees;
    }
  }
  return liees;
}

}  // namespace nv
