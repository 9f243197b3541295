// The export field of a course's resources (champs_import_zyv.h).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/domain/parties_de_classe.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The resources of that kind the course holds on a week of the domain, in the relations' order, once each.
std::vector<uint32_t> RessourcesDuCours(TBaseXiZYV& ABase, uint32_t ACours, G AGenre, const TypeDomaine& ADomaine) {
  // The mask fills the course and the kind, the two leading fields that the search is told to
  // compare, so the index gives back this course's relations of that kind and no scan of the table
  // is needed.
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ACours;
  masque.GenreRessource = AGenre;
  std::vector<uint32_t> ressources;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t relation : relations.FIndexParCoursEtRessource->TrouverNumeros(masque, 2)) {
    const TypeRelationCoursRessource r = relations.Get(relation);
    // The two week masks must share at least one bit: with a domain of 0b0011, a relation on
    // 0b0110 is kept (0b0010 in common) and one on 0b0100 is skipped.
    if ((r.DomaineRelation.ValeurMasquee() & ADomaine.ValeurMasquee()) == 0) continue;
    // A resource can be linked to the course by several relations on different weeks. The first
    // one met fixes its place in the list and the later ones are dropped.
    if (std::find(ressources.begin(), ressources.end(), r.NumeroRessource) == ressources.end())
      ressources.push_back(r.NumeroRessource);
  }
  return ressources;
}

// A number identifies a component only together with its kind, since classes and parts are
// numbered in separate tables.
struct TComposante {
  G Genre;
  uint32_t Numero;
};

// The classes and parts that make up a group, in the order of the index. No week filter applies
// here, unlike RessourcesDuCours.
std::vector<TComposante> ComposantesDuGroupe(TBaseXiZYV& ABase, uint32_t AGroupe) {
  TypeRelationGroupeComposante masque{};
  masque.NumeroGroupe = AGroupe;
  std::vector<TComposante> composantes;
  TXiRelationGroupeComposante& relations = *ABase.FRelationGroupeComposante;
  for (uint32_t relation : relations.FIndexParGroupeEtComposante->TrouverNumeros(masque, 1)) {
    const TypeRelationGroupeComposante r = relations.Get(relation);
    composantes.push_back({r.GenreComposante, r.NumeroComposante});
  }
  return composantes;
}

// A class by its name, a part by its full name (class, partition, part).
std::string NomComposante(TBaseXiZYV& ABase, const TComposante& AComposante) {
  if (AComposante.Genre == G::Classe) return ABase.FClasse->Get(AComposante.Numero).Nom.VersChaine();
  if (AComposante.Genre == G::PartieDivision)
    return TPartieDeClasse::StrNom(AComposante.Numero, TypeAffichagePartieDeClasse::AP_Complet, false, false);
  // A component of another kind has an empty name, which the callers still write in their texts.
  return {};
}

}  // namespace

void TChampExportRessourcesCoursZYV::SetValeurs(uint32_t ANumCours, const TypeDomaine& ADomaine,
                                                TypeGenreRessource ACategorieRes,
                                                TypeInfoRessourceExterne AParametres) {
  FVal.clear();
  TBaseXiZYV& base = BaseXiZYVCourante();
  switch (ACategorieRes) {
    case G::Professeur:
      for (uint32_t professeur : RessourcesDuCours(base, ANumCours, G::Professeur, ADomaine)) {
        const TypeProfesseur p = base.FProfesseur->Get(professeur);
        // An information other than these three adds nothing, so the list stays empty for
        // teachers.
        if (AParametres == tireNom) FVal.push_back(p.Nom.VersChaine());
        if (AParametres == tirePrenom) FVal.push_back(p.Prenom.VersChaine());
        if (AParametres == tireAbreviation) FVal.push_back(p.AbreviationNom.VersChaine());
      }
      break;
    case G::Groupe:
    case G::Classe: {
      // Gathers the components of the course's groups while these are written. The groups must
      // therefore come before the classes and parts, which are checked against this list.
      std::vector<TComposante> dansUnGroupe;
      for (uint32_t groupe : RessourcesDuCours(base, ANumCours, G::Groupe, ADomaine)) {
        const std::string nom = base.FGroupe->Get(groupe).Nom.VersChaine();
        const std::vector<TComposante> composantes = ComposantesDuGroupe(base, groupe);
        dansUnGroupe.insert(dansUnGroupe.end(), composantes.begin(), composantes.end());
        // One text for the whole group: a group G1 made of 6A and 6B gives "G1{6A, 6B}", and a
        // group without components gives "G1{}".
        if (AParametres == tireCLOEE) {
          std::string texte = nom + "{";
          for (size_t i = 0; i < composantes.size(); ++i)
            texte += (i > 0 ? ", " : "") + NomComposante(base, composantes[i]);
          FVal.push_back(texte + "}");
        } else if (AParametres == tireParties) {
          // One value per component: "[G1]6A" then "[G1]6B", the notation DecouperStructure cuts
          // back into group and class. A group without components gives no value here.
          for (const TComposante& c : composantes) FVal.push_back("[" + nom + "]" + NomComposante(base, c));
        } else {
          FVal.push_back("[" + nom + "]");
        }
      }
      // Writes the classes or parts linked to the course itself, minus those already in one of its
      // groups. Kind and number must both match, so a part is still written when it is its class
      // that belongs to the group. With the bare "[G1]" form, the group's components are not
      // listed at all.
      auto horsGroupes = [&](G AGenre) {
        for (uint32_t ressource : RessourcesDuCours(base, ANumCours, AGenre, ADomaine)) {
          const bool composante = std::any_of(dansUnGroupe.begin(), dansUnGroupe.end(), [&](const TComposante& c) {
            return c.Genre == AGenre && c.Numero == ressource;
          });
          if (!composante) FVal.push_back(NomComposante(base, {AGenre, ressource}));
        }
      };
      horsGroupes(G::Classe);
      horsGroupes(G::PartieDivision);
      break;
    }
    case G::Salle:
      // Rooms are written by name whatever AParametres asks for.
      for (uint32_t salle : RessourcesDuCours(base, ANumCours, G::Salle, ADomaine))
        FVal.push_back(base.FSalle->Get(salle).Nom);
      break;
    default: break;
  }
}

// Replaces the whole list by one value. An empty text gives a list of one empty value, not an
// empty list.
void TChampExportRessourcesCoursZYV::SetValeurUnique(const std::string& ATexte) { FVal = {ATexte}; }

// Writes the values as a list whatever list option the caller chose. The caller's format is const,
// so its other settings are copied into a local one; without a format, the defaults of
// TOptionsFormatImportExport apply.
void TChampExportRessourcesCoursZYV::GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat) {
  TOptionsFormatImportExport enListe;
  if (AFormat) {
    enListe.FTypeFormat = AFormat->FTypeFormat;
    enListe.FDureeEnDecimal = AFormat->FDureeEnDecimal;
    enListe.FSeparateurListe = AFormat->FSeparateurListe;
    enListe.FFermerApresAction = AFormat->FFermerApresAction;
  }
  enListe.FOptionListe = tfelEnListe;
  TChampExportListe::GetAs(AVal, &enListe);
}

}  // namespace nv
