// The checks before the GEP transfer (controles_gep.h).
#include "exchange/gep/controles_gep.h"

#include <algorithm>

#include "core/chaines.h"
#include "core/listes.h"
#include "engine/domain/atteinte_par_groupe.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/relation_cours_ressource.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using C = TypeControleGEP;

const TypeDomaine& AnneeEntiere() {
  static const TypeDomaine annee = TypeDomaine::DomainePlein();
  return annee;
}

bool AClasseCourante(TBaseXiZYV& ABase, uint32_t ACours) {
  return ABase.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(ACours,
                                                                                    NumeroEtablissementCourant(ABase));
}

bool Normal(TBaseXiZYV& ABase, uint32_t ACours) {
  return ABase.FCours->Existe(ACours) && ABase.FCours->Get(ACours).StatutCours == TypeStatutCours::EnseignementNormal;
}

// A faulty item: outside the assistant its alert and the end of the check; in it, into the table.
bool Signaler(IVueControlesGEP& AVue, C AControle, uint32_t ANumero, const std::string& AMessage) {
  if (!AVue.ModeAssistant()) {
    AVue.Alerte(AMessage, "");
    return false;
  }
  AVue.AjouterNonConforme(AControle, ANumero);
  AVue.AfficherNombreNonConformes(AControle);
  return true;
}

// Whether a taught course of the subject, not a parent, has it among its subjects (with the filter, one of
// the current establishment).
bool MatiereUtilisee(TBaseXiZYV& ABase, uint32_t AMatiere, bool AFiltre) {
  TXiCours& tableCours = *ABase.FCours;
  EnsembleCardinal cours;
  for (uint32_t numero : tableCours.NumerosArticlesDeMatiereNumero(AMatiere)) cours.Add(numero);
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticles()) {
    const TypeRelationCoursRessource& r = relations.Get(numero);
    if (r.GenreRessource == G::Professeur && r.NumeroMatiere == AMatiere) cours.Add(r.NumeroCours);
  }
  tableCours.SauverCourant();
  struct TRestauration {
    TXiCours& T;
    ~TRestauration() { T.RestaurerCourant(); }
  } restauration{tableCours};
  for (uint32_t numero : cours) {
    if (!Normal(ABase, numero)) continue;
    const TypeCours& c = tableCours.Get(numero);
    if (c.Parente == TypeParenteCours::CoursPere) continue;
    if (c.Parente != TypeParenteCours::CoursFils) {
      tableCours.AccederParNumero(numero);
      EnsembleCardinal matieres;
      MatieresDuCoursCourant(matieres);
      if (!matieres.Contains(AMatiere)) continue;
    }
    if (!AFiltre || AClasseCourante(ABase, numero)) return true;
  }
  return false;
}

// The articles of the table but its empty one, by the text of each (ties in number order).
template <class TTable, class TTexte>
TCardinalDynArray ParTexte(TTable& ATable, TTexte ATexte) {
  TCardinalDynArray numeros;
  for (uint32_t numero : ATable.NumerosArticles())
    if (numero != ATable.NumeroArticleVide()) numeros.push_back(numero);
  std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
    return MajusculesLocale(ATexte(ATable.Get(a))) < MajusculesLocale(ATexte(ATable.Get(b)));
  });
  return numeros;
}

uint32_t Pourcentage(uint32_t AFaits, uint32_t ATotal) {
  return ATotal == 0 ? 100 : std::min(100u, 100 * AFaits / ATotal);
}

}  // namespace

bool ControlerMatieresPourGEP(bool AFiltre, IVueControlesGEP& AVue) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiMatiere& matieres = *base.FMatiere;
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  const uint32_t total = matieres.NombreArticles();
  uint32_t faits = 0;
  for (uint32_t matiere : matieres.NumerosArticles()) {
    if (matiere == matieres.NumeroArticleVide()) continue;
    if (MatiereUtilisee(base, matiere, AFiltre) &&
        base.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(matiere, etablissement) == 0) {
      const TypeMatiere& m = matieres.Get(matiere);
      if (!Signaler(AVue, C::ControleMatieres, matiere,
                    "La matière '" + m.Code + " " + m.Libelle + "' n'a pas de correspondant dans " +
                        ChaineImportExport(0) + " !"))
        return false;
    }
    if (AVue.ModeAssistant()) AVue.DeplacerJauge(C::ControleMatieres, Pourcentage(++faits, total));
  }
  return true;
}

bool ControlerProfesseursPourGEP(bool AFiltre, IVueControlesGEP& AVue) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiProfesseur& professeurs = *base.FProfesseur;
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  const uint32_t total = professeurs.NombreArticles();
  professeurs.SauverCourant();
  struct TRestauration {
    TXiProfesseur& T;
    ~TRestauration() { T.RestaurerCourant(); }
  } restauration{professeurs};
  uint32_t faits = 0;
  for (uint32_t professeur : ParTexte(
           professeurs, [](const TypeProfesseur& p) { return p.Nom.VersChaine() + " " + p.Prenom.VersChaine(); })) {
    bool utilise = false;
    if (professeurs.EstUnProfReel(professeur))
      for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(G::Professeur, professeur, AnneeEntiere()))
        if (!AFiltre || AClasseCourante(base, cours)) {
          utilise = true;
          break;
        }
    professeurs.AccederParNumero(professeur);
    if (utilise && ProfesseurGEPDuProfesseurCourant(etablissement) == 0 &&
        !Signaler(AVue, C::ControleProfesseurs, professeur,
                  "Le professeur '" +
                      base.FRequetesVisuRessource->StrNomEtPrenomProf(professeur,
                                                                      TypeNomEtPrenomProfesseur::Prof_Nom_Prenom) +
                      "' n'existe pas dans " + ChaineImportExport(0) + " !"))
      return false;
    if (AVue.ModeAssistant())
      AVue.DeplacerJauge(C::ControleProfesseurs, total <= 1 ? 100 : Pourcentage(++faits, total - 1));
  }
  return true;
}

bool ControlerClassesPourGEP(IVueControlesGEP& AVue) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiClasse& classes = *base.FClasse;
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  const uint32_t total = classes.NombreArticles();
  uint32_t faits = 0;
  const auto utiliseePar = [&](G AGenre, uint32_t ANumero) {
    for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(AGenre, ANumero, AnneeEntiere()))
      if (Normal(base, cours)) return true;
    for (uint32_t groupe : base.FRelationGroupeComposante->ListeGroupesDeComposante(AGenre, ANumero))
      for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(G::Groupe, groupe, AnneeEntiere()))
        if (Normal(base, cours)) return true;
    return false;
  };
  for (uint32_t classe : ParTexte(classes, [](const TypeClasse& c) { return c.Nom.VersChaine(); })) {
    const TypeClasse& c = classes.Get(classe);
    if (c.NumeroDivisionGEP == 0 && c.NumeroEtablissement == etablissement) {
      bool utilisee = utiliseePar(G::Classe, classe);
      for (uint32_t partie : base.FPartieDeClasse->NumerosArticlesDeClasseNumero(classe))
        utilisee = utilisee || utiliseePar(G::PartieDivision, partie);
      if (utilisee &&
          !Signaler(AVue, C::ControleClasses, classe,
                    "La classe '" + c.Nom.VersChaine() + "' n'existe pas dans " + ChaineImportExport(0) + " !"))
        return false;
    }
    if (AVue.ModeAssistant()) AVue.DeplacerJauge(C::ControleClasses, Pourcentage(++faits, total <= 1 ? 1 : total - 1));
  }
  return true;
}

bool ControlerNombreDeSemainesPourGEP(IVueControlesGEP& AVue) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiConstanteGEP* constantes = base.FConstanteGEP;
  if (!constantes || constantes->NombreArticles() == 0 || !base.FParametresAnnee) return true;
  const auto* courante = constantes->GetArticle(constantes->NumArticleCourant());
  if (!courante || courante->FContenu.NombreSemainesAnnuelles == base.FParametresAnnee->NombreSemaines()) return true;
  AVue.Alerte(
      "Le nombre de semaines de l'année défini dans ZYV ne correspond pas au nombre de semaines importé de GEP.",
      "Transfert impossible !");
  return false;
}

bool ControlesAvantTransfertGEP(IVueControlesGEP& AVue) {
  const bool plusieurs = EstMultiEtablissement(&BaseXiZYVCourante());
  return ControlerMatieresPourGEP(plusieurs, AVue) && ControlerProfesseursPourGEP(plusieurs, AVue) &&
         ControlerClassesPourGEP(AVue) && ControlerNombreDeSemainesPourGEP(AVue);
}

}  // namespace nv
