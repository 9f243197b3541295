// Generated part and rules of the pedagogical inspectors table.
#include "model/shared/table_drv_inspecteur_pedagogique.h"

#include <algorithm>

#include "model/shared/recherche_sans_accents.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv {

// Finds inspectors by name and keeps the extraction flag that marks a working subset. Counting,
// listing and extracting everyone search the index that starts with this flag: a blank record with
// only the flag set is the mask, and the count of 1 limits the comparison to that first field. The
// methods that change the flag alter a copy of the record and hand it to ModifierArticle, which
// also moves the article in the index.
NV_TABLE_DEFINITIONS(InspecteurPedagogique)

uint32_t TXiInspecteurPedagogique::TrouverNumeroDeNomEtPrenom(const std::string& ANom, const std::string& APrenom,
                                                              bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeNomEtPrenom(ANom, APrenom);
  return TRechercheSansAccents<TypeInspecteurPedagogique>(FIndexParNomEtPrenom)
      .Texte(&TypeInspecteurPedagogique::Nom, ANom)
      .Texte(&TypeInspecteurPedagogique::Prenom, APrenom)
      .Trouver();
}

namespace {

TypeInspecteurPedagogique MasqueExtrait(bool AEstExtrait) {
  TypeInspecteurPedagogique masque{};
  masque.EstExtrait = AEstExtrait;
  return masque;
}

}  // namespace

uint32_t TXiInspecteurPedagogique::NombreArticlesExtraits() {
  return FIndexParExtraitNomEtPrenom->NombreArticlesEgaux(MasqueExtrait(true), 1);
}

TCardinalDynArray TXiInspecteurPedagogique::NumerosArticlesExtraits() {
  return FIndexParExtraitNomEtPrenom->TrouverNumeros(MasqueExtrait(true), 1).ToArray();
}

void TXiInspecteurPedagogique::ToutExtraire() {
  // Listed first: each modification moves the article in the index being searched.
  for (uint32_t numero : FIndexParExtraitNomEtPrenom->TrouverNumeros(MasqueExtrait(false), 1).ToArray()) {
    TypeInspecteurPedagogique inspecteur = Get(numero);
    inspecteur.EstExtrait = true;
    ModifierArticle(numero, inspecteur);
  }
}

void TXiInspecteurPedagogique::ExtraireSelection(const TCardinalDynArray& ASelection) {
  // binary_search needs sorted input and the parameter is const, hence the sorted copy. Repeated
  // numbers change nothing, and numbers absent from the table are never met by the loop. With {7,
  // 3} and articles 3, 5 and 7, articles 3 and 7 end up extracted and 5 does not.
  TCardinalDynArray selection = ASelection;
  std::sort(selection.begin(), selection.end());
  for (uint32_t numero : NumerosArticles()) {
    const bool choisi = std::binary_search(selection.begin(), selection.end(), numero);
    TypeInspecteurPedagogique inspecteur = Get(numero);
    // Articles already in the wanted state are not written, so repeating a selection modifies
    // nothing.
    if (inspecteur.EstExtrait == choisi) continue;
    inspecteur.EstExtrait = choisi;
    ModifierArticle(numero, inspecteur);
  }
}

bool TXiInspecteurPedagogique::AdressesEmailDefinies(const TCardinalDynArray& AArticles) const {
  return std::any_of(AArticles.begin(), AArticles.end(), [this](uint32_t ANumero) {
    const TArticleXi<TypeInspecteurPedagogique>* inspecteur = GetArticle(ANumero);
    if (!inspecteur) return false;
    // A null address record counts as no e-mail, and the search goes on with the next inspector.
    const TArticleXi<TypeCoordonnees>* adresse = FTableCoordonnees->GetArticle(inspecteur->FContenu.NumeroCoordonnees);
    return adresse && !adresse->FContenu.EMail.empty();
  });
}

}  // namespace nv
