// The find-or-create helpers of the structure: families, subjects, classes and their parts, groups,
// teachers, rooms and sites (recherches_import.h).
#include <string>

#include "core/chaines.h"
#include "engine/domain/extraction.h"
#include "exchange/import_produit/internal/trouver_ou_creer.h"
#include "exchange/import_produit/recherches_import.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "net/services/appels_services_declares.h"

namespace nv {

using recherches::Base;
using recherches::Ligne;
using recherches::TrouverOuCreer;

namespace {

constexpr TColor CouleurNouvelleMatiere = 0xC0C0C0;
constexpr TColor CouleurNouveauSite = 0xC0C0C0;

// The look-up of a name and a second name (label and code, name and first name): the record of both;
// with an empty second name and none of both, the only record of the first (the index's first field).
template <class T>
uint32_t TrouverAvecSecondFacultatif(const recherches::TLigneRecherche<T>& ALigne, bool ASecondVide) {
  if (const uint32_t numero = ALigne.Trouver()) return numero;
  if (!ASecondVide || !ALigne.Index || ALigne.Index->NombreArticlesEgaux(ALigne.Masque, 1) != 1) return 0;
  return ALigne.Index->TrouverNumero(ALigne.Masque, 1);
}

}  // namespace

// --- guarded creations --------------------------------------------------------------------------------

bool CreerFamille(const std::string& ANom, TypeGenreFamille AGenreFamille) {
  try {
    TBaseXiZYV* base = Base();
    return base && base->FFamille->Existe(CreerViaServiceFamille(ANom, AGenreFamille));
  } catch (...) {
    return false;
  }
}

bool CreerSousFamille(const std::string& ANom, uint32_t ANumeroFamille) {
  try {
    TBaseXiZYV* base = Base();
    return base && base->FSousFamille->Existe(CreerViaServiceSousFamille(ANom, ANumeroFamille));
  } catch (...) {
    return false;
  }
}

bool CreerRelationFamille(uint32_t ANumeroSousFamille, uint32_t ANumeroElement) {
  try {
    TBaseXiZYV* base = Base();
    if (!base) return false;
    const TypeGenreFamille genre = base->FFamille->GenreFamilleDeFamilleNumero(
        base->FSousFamille->NumeroFamilleDeSousFamilleNumero(ANumeroSousFamille));
    return base->FRelationFamille->Existe(CreerViaServiceRelationFamille(ANumeroSousFamille, genre, ANumeroElement));
  } catch (...) {
    return false;
  }
}

uint32_t CreerRelationSalles(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite) {
  return CreerViaServiceRelationSalles(ANumeroGroupe, ANumeroSalle, APriorite);
}

bool CreerSite(const std::string& ANom, TColor ACouleur) {
  try {
    TBaseXiZYV* base = Base();
    return base && base->FSite->Existe(CreerViaServiceSite(ANom, ACouleur));
  } catch (...) {
    return false;
  }
}

// --- families ---------------------------------------------------------------------------------------

uint32_t TrouverOuCreerFamille(const std::string& ANom, TypeGenreFamille AGenre, bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FFamille->FIndexParGenreEtNom; }, 0,
                           [&](TypeFamille& f) {
                             f.GenreFamille = AGenre;
                             f.Nom = ANom;
                           });
  return TrouverOuCreer(
      ligne, [&] { return CreerFamille(ANom, AGenre); }, ACree);
}

uint32_t TrouverOuCreerSousFamille(const std::string& ANom, uint32_t ANumeroFamille, bool& ACree) {
  ACree = false;
  TBaseXiZYV* base = Base();
  if (!base || ANumeroFamille == 0 || ANom.empty() || !base->FFamille->Existe(ANumeroFamille) ||
      base->FFamille->Get(ANumeroFamille).Nom.VersChaine().empty())
    return 0;
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FSousFamille->FIndexParFamilleEtNom; }, 0,
                           [&](TypeSousFamille& s) {
                             s.NumeroFamille = ANumeroFamille;
                             s.Nom = ANom;
                           });
  return TrouverOuCreer(
      ligne, [&] { return CreerSousFamille(ANom, ANumeroFamille); }, ACree);
}

uint32_t TrouverOuCreerRelationFamille(uint32_t ANumeroFamille, uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                                       bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FRelationFamille->FIndexParElementEtFamille; }, 0,
                           [&](TypeRelationFamille& r) {
                             r.NumeroElement = ANumeroElement;
                             r.NumeroFamille = ANumeroFamille;
                           });
  return TrouverOuCreer(
      ligne, [&] { return CreerRelationFamille(ANumeroSousFamille, ANumeroElement); }, ACree);
}

// --- subjects, classes, groups ------------------------------------------------------------------------

uint32_t TrouverOuCreerMatiere(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  ACree = false;
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FMatiere->FIndexParLibelleEtCode; }, 0,
                           [&](TypeMatiere& m) {
                             m.Libelle = ALibelle;
                             m.Code = ACode;
                           });
  try {
    if (const uint32_t seule = TrouverAvecSecondFacultatif(ligne, ACode.empty())) return seule;
  } catch (...) {
    return 0;
  }
  return TrouverOuCreer(
      ligne, [&] { return CreerNumeroViaServiceMatiere(ALibelle, ACode, 0, CouleurNouvelleMatiere, false) != 0; },
      ACree,
      [](uint32_t AMatiere) {
        // Marked extracted by the creation's wrapper.
        InitialiserContrainteMatiereViaServiceContrainteMatiereClasse(AMatiere, AMatiere,
                                                                      TypeIncompatibiliteMatiereClasse::MemeJournee);
      });
}

uint32_t TrouverNiveau(const std::string& ALibelle) {
  return recherches::Trouver(Ligne([](TBaseXiZYV& b) { return b.FNiveau->FIndexParLibelle; }, 0,
                                   [&](TypeNiveau& n) { n.Libelle = ALibelle; }));
}

uint32_t TrouverOuCreerClasse(const std::string& ANom, bool& ACree) {
  const auto ligne =
      Ligne([](TBaseXiZYV& b) { return b.FClasse->FIndexParNom; }, 0, [&](TypeClasse& c) { c.Nom = ANom; });
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceClasse(ANom) != 0; }, ACree,
      [&](uint32_t AClasse) {
        TBaseXiZYV& base = *Base();
        if (base.FCalendrier->NombreArticles() > 0)
          ModifierCalendrierViaServiceClasse(AClasse, base.FCalendrier->NumeroDuCalendrierDeRang(1));
        ModifierEstExtraitClasse(&base, AClasse, true);
      });
}

uint32_t TrouverOuCreerPartition(const std::string& ANom, uint32_t ANumeroClasse, bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FPartition->FIndexParClasseEtNom; }, 0,
                           [&](TypePartition& p) {
                             p.NumeroClasse = ANumeroClasse;
                             p.Nom = ANom;
                           });
  return TrouverOuCreer(
      ligne,
      [&] {
        return CreerViaServicePartition(ANom, ANumeroClasse, TypeGenreGenerationAutomatiquePartie::GAPAucun) != 0;
      },
      ACree);
}

uint32_t TrouverOuCreerPartieDeClasse(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                      bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FPartieDeClasse->FIndexParPartitionEtNom; }, 0,
                           [&](TypePartieDeClasse& p) {
                             p.NumeroPartition = ANumeroPartition;
                             p.Nom = ANom;
                           });
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServicePartieDeClasse(ANom, ANumeroClasse, ANumeroPartition, true) != 0; }, ACree);
}

uint32_t TrouverOuCreerGroupe(const std::string& ANom, bool& ACree) {
  const auto ligne =
      Ligne([](TBaseXiZYV& b) { return b.FGroupe->FIndexParNom; }, 0, [&](TypeGroupe& g) { g.Nom = ANom; });
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceGroupe(ANom) != 0; }, ACree,
      [](uint32_t AGroupe) { ModifierEstExtraitGroupe(Base(), AGroupe, true); });
}

uint32_t AjouterComposanteGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroComposante, TypeGenreRessource AGenre,
                                 bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FRelationGroupeComposante->FIndexParGroupeEtComposante; }, 0,
                           [&](TypeRelationGroupeComposante& r) {
                             r.NumeroGroupe = ANumeroGroupe;
                             r.GenreComposante = AGenre;
                             r.NumeroComposante = ANumeroComposante;
                           });
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceRelationGroupeComposante(ANumeroGroupe, ANumeroComposante, AGenre) != 0; },
      ACree);
}

// --- teachers ---------------------------------------------------------------------------------------

namespace {

recherches::TLigneRecherche<TypeProfesseur> LigneProfesseur(const std::string& ANom, const std::string& APrenom) {
  return Ligne([](TBaseXiZYV& b) { return b.FProfesseur->FIndexParNomEtPrenom; }, 0,
               [&](TypeProfesseur& p) {
                 p.Nom = ANom;
                 p.Prenom = APrenom;
               });
}

}  // namespace

uint32_t TrouverProfesseur(const std::string& ANom, const std::string& APrenom) {
  try {
    return TrouverAvecSecondFacultatif(LigneProfesseur(ANom, APrenom), APrenom.empty());
  } catch (...) {
    return 0;
  }
}

uint32_t TrouverOuCreerProfesseur(const std::string& ANom, const std::string& APrenom, bool& ACree) {
  ACree = false;
  if (const uint32_t trouve = TrouverProfesseur(ANom, APrenom)) return trouve;
  return TrouverOuCreer(
      LigneProfesseur(ANom, APrenom), [&] { return CreerViaServiceProfesseur(ANom, APrenom) != 0; }, ACree,
      [](uint32_t AProfesseur) { ModifierEstExtraitProfesseur(Base(), AProfesseur, true); });
}

uint32_t TrouverOuCreerProfesseurParTexte(const std::string& ATexte, bool& ACree) {
  ACree = false;
  std::string nom;
  std::string reste;
  uint32_t professeur = 0;
  if (const size_t barre = ATexte.find('/'); barre != std::string::npos) {
    nom = std::string(RognerFin(std::string_view(ATexte).substr(0, barre)));
    reste = ATexte.substr(barre + 1);
    professeur = TrouverOuCreerProfesseur(nom, reste, ACree);
  } else {
    reste = std::string(Rogner(ATexte));
    while (professeur == 0 && !reste.empty()) {
      const size_t blanc = reste.find(' ');
      const std::string mot = reste.substr(0, blanc);
      nom = nom.empty() ? mot : nom + " " + mot;
      reste =
          blanc == std::string::npos ? std::string() : std::string(Rogner(std::string_view(reste).substr(blanc + 1)));
      professeur = TrouverProfesseur(nom, reste);
    }
    if (professeur == 0) professeur = TrouverOuCreerProfesseur(nom, reste, ACree);
  }
  if (professeur != 0 && !reste.empty()) {
    try {
      if (Base()->FProfesseur->Get(professeur).Prenom.VersChaine().empty())
        ModifierPrenomViaServiceProfesseur(professeur, reste);
    } catch (...) {
    }
  }
  return professeur;
}

// --- rooms and sites ----------------------------------------------------------------------------------

namespace {

recherches::TLigneRecherche<TypeSalle> LigneSalle(const std::string& ANom) {
  return Ligne([](TBaseXiZYV& b) { return b.FSalle->FIndexParNom; }, 0, [&](TypeSalle& s) { s.Nom = ANom; });
}

}  // namespace

uint32_t TrouverSalle(const std::string& ANom) {
  try {
    return LigneSalle(ANom).Trouver();
  } catch (...) {
    return 0;
  }
}

uint32_t TrouverOuCreerSalle(const std::string& ANom, bool& ACree) {
  return TrouverOuCreer(
      LigneSalle(ANom), [&] { return CreerViaServiceSalle(ANom) != 0; }, ACree,
      [](uint32_t ASalle) { ModifierEstExtraitSalle(Base(), ASalle, true); });
}

uint32_t TrouverOuCreerGroupeDeSalles(const std::string& ANom, bool& ACree) {
  const uint32_t groupe = TrouverOuCreerSalle(ANom, ACree);
  if (ACree) ModifierNombreDOccurencesViaServiceSalle(groupe, 2);
  return groupe;
}

uint32_t AjouterSalleAuGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, bool& ACree) {
  ACree = false;
  TBaseXiZYV* base = Base();
  uint32_t occurrencesAvant = 0;
  if (!base) return 0;
  try {
    if (!base->FSalle->Existe(ANumeroGroupe) || !base->FSalle->Existe(ANumeroSalle)) return 0;
    occurrencesAvant = base->FSalle->Get(ANumeroGroupe).NombreDOccurences;
  } catch (...) {
    return 0;
  }
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FRelationSalles->FIndexParGroupeEtSalle; }, 0,
                           [&](TypeRelationSalles& r) {
                             r.NumeroGroupe = ANumeroGroupe;
                             r.NumeroSalle = ANumeroSalle;
                           });
  return TrouverOuCreer(
      ligne, [&] { return CreerRelationSalles(ANumeroGroupe, ANumeroSalle, 1) != 0; }, ACree,
      [&](uint32_t) {
        const uint32_t salles = ligne.Index->NombreArticlesEgaux(ligne.Masque, 1);
        if (salles > 2 && occurrencesAvant < salles) ModifierNombreDOccurencesViaServiceSalle(ANumeroGroupe, salles);
      });
}

uint32_t TrouverOuCreerSite(const std::string& ANom, bool& ACree) {
  ACree = false;
  TBaseXiZYV* base = Base();
  bool activerSites = false;
  if (!base) return 0;
  try {
    activerSites =
        base->FSite->NombreArticles() == 1 && base->FParametresSite->GenreActivation() == TypeGenreActivation::Aucune;
  } catch (...) {
    return 0;
  }
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FSite->FIndexParNom; }, 0, [&](TypeSite& s) { s.Nom = ANom; });
  return TrouverOuCreer(
      ligne, [&] { return CreerSite(ANom, CouleurNouveauSite); }, ACree,
      [&](uint32_t) {
        if (activerSites) ModifierGenreActivationViaServiceSite(TypeGenreActivation::ToutMoment);
      });
}

}  // namespace nv
