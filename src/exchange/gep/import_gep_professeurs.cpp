// The GEP import's update of the teachers' administrative data (declared in import_gep.h).
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "core/chaine_courte.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/entites_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/professeurs.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/tables_temporaires_gep.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {
namespace {
namespace import_gep_professeurs_detail {

using P = IServiceProfesseur;

// The teacher of a GEP teacher: the one linked to it, else the one of its name and first name whose
// individual number gives back this GEP teacher in the current establishment; 0 when none.
uint32_t ProfesseurDuProfesseurGEP(TBaseXiZYV& ABase, uint32_t AProfesseurGEP, uint32_t AEtablissement) {
  // A link wins without any check of names or numbers, and of several links the first is taken.
  // With no relation table, or no link for this GEP teacher, the search goes on by name.
  if (ABase.FRelationProfesseurProfesseurGEP)
    if (const TCardinalDynArray liens =
            ABase.FRelationProfesseurProfesseurGEP->NumerosProfesseursDeProfesseurGEPNumero(AProfesseurGEP);
        !liens.empty())
      return liens.front();
  const TypeProfesseurGEP gep = ABase.FProfesseurGEP->Get(AProfesseurGEP);
  // The search by name leaves its result as the table's current record, so the caller's position
  // is saved here. No return may be put between this line and RestaurerCourant, or the caller
  // would be left on another teacher.
  ABase.FProfesseur->SauverCourant();
  uint32_t professeur = 0;
  if (AccederProfesseurParNomPrenom(ABase, gep.Nom, gep.Prenom)) {
    const uint32_t n = ABase.FProfesseur->NumArticleCourant();
    const TypeProfesseur p = ABase.FProfesseur->Get(n);
    // A name alone could designate a homonym, so the path is walked back from the teacher found.
    // If GEP teacher 12 leads by name to teacher 5, and the individual number of teacher 5 leads
    // to GEP teacher 14, then 14 is not 12 and the result stays 0.
    const uint32_t retrouve =
        ABase.FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(AEtablissement, p.NumeroIndividu);
    // The numbers are compared first: the GEP record is read only once the number found is the one
    // asked for, so a failed lookup is not read. The family names must then be identical as text.
    if (retrouve == AProfesseurGEP && ABase.FProfesseurGEP->Get(retrouve).Nom.VersChaine() == p.Nom.VersChaine())
      professeur = n;
  }
  ABase.FProfesseur->RestaurerCourant();
  return professeur;
}

// The grade of a GEP grade code: the grade of the label the code has; 0 when either is missing.
uint32_t GradeDeCode(TBaseXiZYV& ABase, const TTablesTemporairesGEP& ATables, uint32_t ACode) {
  if (!ATables.GradeProfTemp || !ABase.FGrade) return 0;
  // The first row with this code decides. If its label matches no grade, later rows with the same
  // code are not tried.
  for (uint32_t n : ATables.GradeProfTemp->NumerosArticles())
    if (const TypeGradeProfTemp g = ATables.GradeProfTemp->Get(n); g.Code == ACode)
      return ABase.FGrade->NumeroArticleDeLibelle(g.Libelle);
  return 0;
}

// The discipline of a GEP discipline's name, 0 when none.
uint32_t DisciplineDeNom(TBaseXiZYV& ABase, const std::string& ANom) {
  if (!ABase.FDiscipline || ANom.empty()) return 0;
  ABase.FDiscipline->SauverCourant();
  // The number is taken while the discipline found is still the current one; after the restore
  // below it would be that of the caller's record.
  const uint32_t discipline = ChercherDisciplineParCle(ABase, ANom) ? ABase.FDiscipline->NumArticleCourant() : 0;
  ABase.FDiscipline->RestaurerCourant();
  return discipline;
}

// The teacher's data from the GEP details, each through its own method of the service.
void MettreAJourDonnees(TBaseXiZYV& ABase, const TTablesTemporairesGEP& ATables, uint32_t AProfesseur,
                        const TypeInfosProfTemp& AInfos) {
  // The teacher's present coordinates are the starting point, so whatever the five assignments
  // below don't touch is kept. Those five are replaced even by an empty GEP value.
  TypeCoordonnees coordonnees = ABase.FProfesseur->GetCoordonnees(AProfesseur);
  coordonnees.Adresse1 = AInfos.Adresse1.VersChaine();
  coordonnees.Adresse2 = AInfos.Adresse2.VersChaine();
  coordonnees.CodePostal = AInfos.CodePostal.VersChaine();
  coordonnees.NumeroVille = AInfos.Numeroville;
  coordonnees.TelephoneFixe = AInfos.Tel1.VersChaine();
  AppelGarde<P>(ABase, [&](P& S) { S.ModifierCoordonnees(AProfesseur, coordonnees); });
  // This copy is taken before the calls below and doesn't follow them: the tests on p see the name
  // and disciplines as they were before the update.
  const TypeProfesseur p = ABase.FProfesseur->Get(AProfesseur);
  const uint32_t recrutement = DisciplineDeNom(ABase, AInfos.NomDisciplineGEP.VersChaine());
  const uint32_t grade = GradeDeCode(ABase, ATables, AInfos.CodeGrade);
  const auto appel = [&](auto AModification) { AppelGarde<P>(ABase, AModification); };
  appel([&](P& S) { S.ModifierQuotiteService(AProfesseur, AInfos.Apport.FValeur); });
  // A maiden name equal to the family name is not sent, and the one already recorded then stays.
  // An empty one differs from a filled family name, so it is sent.
  if (p.Nom.VersChaine() != AInfos.NomJeuneFille.VersChaine())
    appel([&](P& S) { S.ModifierNomJeuneFille(AProfesseur, AInfos.NomJeuneFille.VersChaine()); });
  appel([&](P& S) { S.ModifierDateGrade(AProfesseur, AInfos.DateGrade); });
  appel([&](P& S) { S.ModifierDateAffectation(AProfesseur, AInfos.DateAffectation); });
  appel([&](P& S) { S.ModifierDateInspection(AProfesseur, AInfos.DateInspection); });
  appel([&](P& S) { S.ModifierModaliteAffectation(AProfesseur, AInfos.NumeroModaliteAffectation); });
  appel([&](P& S) { S.ModifierFonctionProf(AProfesseur, AInfos.NumeroFonction); });
  appel([&](P& S) { S.ModifierNatureSupport(AProfesseur, AInfos.NumeroNatureSupport); });
  // A support whose occupation is not known yet (3) leaves the teacher's as it is.
  if (AInfos.Support < 3)
    appel([&](P& S) { S.ModifierSupport(AProfesseur, static_cast<TypeSupport>(AInfos.Support)); });
  appel([&](P& S) { S.ModifierEchelonGrade(AProfesseur, AInfos.NumeroEchelon); });
  appel([&](P& S) { S.ModifierModaliteService(AProfesseur, AInfos.NumeroModaliteService); });
  appel([&](P& S) { S.ModifierDateNaissance(AProfesseur, AInfos.DateNaissance); });
  if (recrutement) appel([&](P& S) { S.ModifierDisciplineRecrut(AProfesseur, recrutement); });
  // The teaching discipline is filled only when the teacher had none. p still holds the old
  // recruitment discipline, so the one just found comes first: with 7 found and 4 recorded, 7 is
  // used; with none found, 4. A teacher already in discipline 9 keeps it.
  if (const uint32_t discipline = recrutement ? recrutement : p.NumeroDisciplineRecrut;
      p.NumeroDiscipline == 0 && discipline != 0)
    appel([&](P& S) { S.ModifierDiscipline(AProfesseur, discipline); });
  if (grade) appel([&](P& S) { S.ModifierGrade(AProfesseur, grade); });
}

// The AHE entries of the GEP teacher given to the teacher.
void CreerAHE(TBaseXiZYV& ABase, const TTablesTemporairesGEP& ATables, uint32_t AProfesseur, uint32_t AProfesseurGEP) {
  // The whole table is read for each teacher, and every row of this GEP teacher gives one
  // creation, whatever its AHE.
  if (!ATables.RelProfAHETemp) return;
  for (uint32_t r : ATables.RelProfAHETemp->NumerosArticles())
    if (const TypeRelProfAHETemp ahe = ATables.RelProfAHETemp->Get(r); ahe.NumeroProfGEP == AProfesseurGEP)
      AppelGarde<IServiceRelationProfAHE>(ABase, [&](IServiceRelationProfAHE& S) {
        // Creer needs somewhere to put the new number; nothing here uses it afterwards.
        uint32_t cree = 0;
        S.Creer(AProfesseur, ahe.NumeroAHE, ahe.Duree, cree);
      });
}

}  // namespace import_gep_professeurs_detail
}  // namespace

// Both numbers come from the caller, so no search by link or name is done. Unlike
// MettreAJourDonnees, which makes one service call per field, this sets the administrative fields
// on a copy of the record and sends it in a single call.
void CompleterProfesseurCreeGEP(TBaseXiZYV& ABase, const TTablesTemporairesGEP& ATables, uint32_t AProfesseur,
                                uint32_t AProfesseurGEP) {
  namespace ip = import_gep_professeurs_detail;
  if (!ABase.FProfesseur || !ABase.FProfesseur->Existe(AProfesseur)) return;
  ip::CreerAHE(ABase, ATables, AProfesseur, AProfesseurGEP);
  // The AHE entries are already created at this point: a teacher without GEP details still
  // receives them.
  if (!ATables.InfosProfTemp) return;
  const TCardinalDynArray lignes = ATables.InfosProfTemp->NumerosArticles();
  // The first row of this GEP teacher is used, the same choice as the map of
  // MettreAJourProfesseursGEP makes.
  const auto ligne = std::find_if(lignes.begin(), lignes.end(), [&](uint32_t ANumero) {
    return ATables.InfosProfTemp->Get(ANumero).NumeroProfGEP == AProfesseurGEP;
  });
  if (ligne == lignes.end()) return;
  const TypeInfosProfTemp infos = ATables.InfosProfTemp->Get(*ligne);
  TypeCoordonnees coordonnees{};
  // The coordinates start from an initialised record, not from the teacher's own as in
  // MettreAJourDonnees: what the GEP details don't supply gets its initial value.
  if (ABase.FCoordonnees) ABase.FCoordonnees->InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = infos.Adresse1.VersChaine();
  coordonnees.Adresse2 = infos.Adresse2.VersChaine();
  coordonnees.CodePostal = infos.CodePostal.VersChaine();
  coordonnees.NumeroVille = infos.Numeroville;
  coordonnees.TelephoneFixe = infos.Tel1.VersChaine();
  AppelGarde<IServiceProfesseur>(ABase,
                                 [&](IServiceProfesseur& S) { S.ModifierCoordonnees(AProfesseur, coordonnees); });
  // The record read again, its administrative data set, written back at once.
  TypeProfesseur p = ABase.FProfesseur->Get(AProfesseur);
  if (infos.NomJeuneFille.VersChaine() != p.Nom.VersChaine()) p.NomJeuneFille = infos.NomJeuneFille.VersChaine();
  p.DateGrade = infos.DateGrade;
  p.DateAffectation = infos.DateAffectation;
  p.DateInspection = infos.DateInspection;
  p.DateNaissance = infos.DateNaissance;
  p.NumeroModaliteAffectation = infos.NumeroModaliteAffectation;
  p.NumeroModaliteService = infos.NumeroModaliteService;
  p.NumeroNatureSupport = infos.NumeroNatureSupport;
  // A support whose occupation is not known yet (3) leaves the teacher's as it is.
  if (infos.Support < 3) p.Support = static_cast<TypeSupport>(infos.Support);
  p.EchelonGrade = infos.NumeroEchelon;
  p.NumeroFonctionProf = infos.NumeroFonction;
  // A discipline or grade that isn't found leaves the record's own value, where 0 would erase it.
  if (const uint32_t recrutement = ip::DisciplineDeNom(ABase, infos.NomDisciplineGEP.VersChaine()))
    p.NumeroDisciplineRecrut = recrutement;
  if (const uint32_t grade = ip::GradeDeCode(ABase, ATables, infos.CodeGrade)) p.NumeroGrade = grade;
  p.QuotiteService = infos.Apport;
  // This must follow the recruitment discipline's assignment, so that a teacher without discipline
  // takes the new one: with 0 here and 7 just found, both become 7.
  if (p.NumeroDiscipline == 0) p.NumeroDiscipline = p.NumeroDisciplineRecrut;
  AppelGarde<IServiceProfesseur>(ABase, [&](IServiceProfesseur& S) { S.ModifierSurModele(AProfesseur, p, false); });
}

// Details are first indexed by GEP teacher, then the current establishment's GEP teachers are
// matched, updated one by one, and finally marked as processed together.
size_t MettreAJourProfesseursGEP(TBaseXiZYV& ABase, const TTablesTemporairesGEP& ATables) {
  namespace ip = import_gep_professeurs_detail;
  TXiProfesseurGEP* professeursGEP = ABase.FProfesseurGEP;
  if (!ABase.FProfesseur || !professeursGEP) return 0;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  std::map<uint32_t, TypeInfosProfTemp> infos;
  if (ATables.InfosProfTemp)
    for (uint32_t n : ATables.InfosProfTemp->NumerosArticles()) {
      const TypeInfosProfTemp i = ATables.InfosProfTemp->Get(n);
      // emplace doesn't replace an entry, so of two rows for one GEP teacher the first is kept.
      infos.emplace(i.NumeroProfGEP, i);
    }
  size_t misAJour = 0;
  TCardinalDynArray traites;
  for (uint32_t n : professeursGEP->NumerosArticlesDEtablissementBaseNumero(etablissement)) {
    const uint32_t professeur = ip::ProfesseurDuProfesseurGEP(ABase, n, etablissement);
    const auto info = infos.find(n);
    // Without a teacher or without details, the GEP teacher is passed over entirely: no AHE entry,
    // no mark, not counted.
    if (!professeur || info == infos.end()) continue;
    ip::MettreAJourDonnees(ABase, ATables, professeur, info->second);
    traites.push_back(n);
    ip::CreerAHE(ABase, ATables, professeur, n);
    ++misAJour;
  }
  // The marking waits for the end of the loop, so the records being walked through aren't modified
  // meanwhile, and one call covers them all. An error on one doesn't stop the others.
  AppelGardeTableau<IServiceProfesseurGEP>(ABase, traites, [&](IServiceProfesseurGEP& S) {
    return S.ModifierTraiteTableau(traites, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
  // The count is of GEP teachers handled, whether or not each service call made a change.
  return misAJour;
}

}  // namespace nv
