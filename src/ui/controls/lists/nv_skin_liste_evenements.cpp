// The skinned list's events (nv_skin_liste.h): the table of the inner list's events it re-raises with
// itself as the sender, the mouse and key events of the inner list it re-raises too, and the drag
// ghost's default colours, and the drag events of its parts forwarded to its own.
#include <QCursor>

#include "kernel/xi_courant.h"
#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/lists/relais_souris_clavier.h"

namespace nv {

namespace {

// An inner event re-raised with the skinned list as its Sender, after APre; ADefaut when unassigned.
template <typename R, typename... A>
void Relayer(std::function<R(QObject*, A...)>& AInterne, std::function<R(QObject*, A...)>& AExterne, QObject* AEmetteur,
             std::function<void()> APre, R ADefaut) {
  AInterne = [&AExterne, AEmetteur, APre = std::move(APre), ADefaut](QObject*, A... AArgs) -> R {
    if (APre) APre();
    return AExterne ? AExterne(AEmetteur, AArgs...) : ADefaut;
  };
}
template <typename... A>
void Relayer(std::function<void(QObject*, A...)>& AInterne, std::function<void(QObject*, A...)>& AExterne,
             QObject* AEmetteur, std::function<void()> APre = nullptr) {
  AInterne = [&AExterne, AEmetteur, APre = std::move(APre)](QObject*, A... AArgs) {
    if (APre) APre();
    if (AExterne) AExterne(AEmetteur, AArgs...);
  };
}

struct TRelaisEvenement {
  const char* Nom;
  void (*Installer)(TNvSkinListe& AListe, TEvenementsListe& AExterne);
};

}  // namespace

// The inner list's events, each with what runs first and the answer when the skinned list's is unset.
static const TRelaisEvenement TableRelaisEvenements[] = {
    {"SurRequeteSelection",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       Relayer(L.Liste().SurRequeteSelection, E.SurRequeteSelection, &L, nullptr, true);
     }},
    {"SurRequeteSuppression",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       Relayer(L.Liste().SurRequeteSuppression, E.SurRequeteSuppression, &L, nullptr, true);
     }},
    {"SurRequeteDeplacement",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       Relayer(L.Liste().SurRequeteDeplacement, E.SurRequeteDeplacement, &L, nullptr, true);
     }},
    {"SurRequeteModification",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       Relayer(L.Liste().SurRequeteModification, E.SurRequeteModification, &L, nullptr, true);
     }},
    {"SurRequeteCreation",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       Relayer(L.Liste().SurRequeteCreation, E.SurRequeteCreation, &L, nullptr, true);
     }},
    {"SurSuppression",
     [](TNvSkinListe& L, TEvenementsListe& E) { Relayer(L.Liste().SurSuppression, E.SurSuppression, &L); }},
    {"SurModification",
     [](TNvSkinListe& L, TEvenementsListe& E) { Relayer(L.Liste().SurModification, E.SurModification, &L); }},
    {"SurDeplacement",
     [](TNvSkinListe& L, TEvenementsListe& E) { Relayer(L.Liste().SurDeplacement, E.SurDeplacement, &L); }},
    {"SurParseur",
     [](TNvSkinListe& L, TEvenementsListe& E) { Relayer(L.Liste().SurParseur, E.SurParseur, &L, nullptr, -1); }},
    {"SurAccederInfoFantome",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       Relayer(L.Liste().SurAccederInfoFantome, E.SurAccederInfoFantome, &L, nullptr, std::string());
     }},
    {"OnZyVHint", [](TNvSkinListe& L,
                     TEvenementsListe& E) { Relayer(L.Liste().OnZyVHint, E.OnZyVHint, &L, nullptr, std::string()); }},
    {"OnClick", [](TNvSkinListe& L, TEvenementsListe& E) { Relayer(L.Liste().OnClick, E.OnClick, &L); }},
    {"OnDblClick", [](TNvSkinListe& L, TEvenementsListe& E) { Relayer(L.Liste().OnDblClick, E.OnDblClick, &L); }},
    {"SurSelection",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       (void)E;
       L.Liste().SurSelection = [&L](QObject*) {
         if (L.SurSelection) L.SurSelection(&L);
       };
     }},
    {"SurAfficherInfos",
     [](TNvSkinListe& L, TEvenementsListe&) {
       L.Liste().SurAfficherInfos = [&L](QObject*) {
         // The automatic counters first.
         TModeleListe& modele = L.Liste().Modele();
         if (L.LibelleExtraction().Visible() && L.LibelleExtraction().Automatique)
           L.LibelleExtraction().SetCaption(std::to_string(modele.RowCount() - modele.FixedRows()));
         if (L.LibelleSelection().Visible() && L.LibelleSelection().Automatique)
           L.LibelleSelection().SetCaption(std::to_string(modele.NombreLignesSelectionnees()));
         if (L.SurAfficherInfos) L.SurAfficherInfos(&L);
       };
     }},
    {"SurSauverPointeurs",
     [](TNvSkinListe& L, TEvenementsListe&) { Relayer(L.Liste().SurSauverPointeurs, L.SurSauverPointeurs, &L); }},
    {"SurAccederAuPremier",
     [](TNvSkinListe& L, TEvenementsListe&) {
       Relayer(L.Liste().SurAccederAuPremier, L.SurAccederAuPremier, &L, nullptr, false);
     }},
    {"SurAvancer",
     [](TNvSkinListe& L, TEvenementsListe&) { Relayer(L.Liste().SurAvancer, L.SurAvancer, &L, nullptr, false); }},
    {"SurRestaurerPointeurs",
     [](TNvSkinListe& L, TEvenementsListe&) {
       // Surrounded by the table kernel's debug depth, as every walk of the owner's cursor.
       L.Liste().SurRestaurerPointeurs = [&L](QObject*) {
         XiDbgProfondeur(2);
         if (L.SurRestaurerPointeurs) L.SurRestaurerPointeurs(&L);
         XiDbgProfondeur(-2);
       };
     }},
    {"OnDrawCell", [](TNvSkinListe& L, TEvenementsListe&) { Relayer(L.Liste().OnDrawCell, L.OnDrawCell, &L); }},
    {"OnPreTopLeftChanged",
     [](TNvSkinListe& L, TEvenementsListe&) { Relayer(L.Liste().OnPreTopLeftChanged, L.OnPreTopLeftChanged, &L); }},
    {"OnColumnMoved",
     [](TNvSkinListe& L, TEvenementsListe&) {
       Relayer(L.Liste().OnColumnMoved, L.OnColumnMoved, &L, [&L] { L.PositionnerElements(); });
     }},
    {"SurTailleColonneChangee",
     [](TNvSkinListe& L, TEvenementsListe&) {
       Relayer(L.Liste().SurTailleColonneChangee, L.SurTailleColonneChangee, &L, [&L] {
         L.PositionnerElements();
         L.PanelBas().MettreAJourPlage();
       });
     }},
    {"SurAccederCouleursFantome",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       // Unassigned: the skinned list's own default (the selection colour over the list).
       L.Liste().SurAccederCouleursFantome = [&L, &E](QObject*, TColor& AFond, TColor& AForme) {
         if (E.SurAccederCouleursFantome)
           E.SurAccederCouleursFantome(&L, AFond, AForme);
         else
           L.AccederCouleursFantomeParDefaut(AFond, AForme);
       };
     }},
    {"SurContinuerEdition",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       L.Liste().SurContinuerEdition = [&L, &E](TZyVStringList* ASender, TListCoord ACellule,
                                                TypeToucheDeValidation ATouche, TListCoord& AOffset) {
         if (E.SurContinuerEdition)
           E.SurContinuerEdition(ASender, ACellule, ATouche, AOffset);
         else
           L.Liste().Gestes().ContinuerEditionParDefaut(ACellule, ATouche, AOffset);
       };
     }},
    {"SurTerminerEdition",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       L.Liste().SurTerminerEdition = [&E](TZyVStringList* ASender) {
         if (E.SurTerminerEdition) E.SurTerminerEdition(ASender);
       };
     }},
    {"SurTerminerCreation",
     [](TNvSkinListe& L, TEvenementsListe& E) {
       L.Liste().SurTerminerCreation = [&E](TZyVStringList* ASender) {
         return !E.SurTerminerCreation || E.SurTerminerCreation(ASender);
       };
     }},
    {"OnTopLeftChanged",
     [](TNvSkinListe& L, TEvenementsListe&) {
       L.Liste().OnTopLeftChanged = [&L](QObject*) {
         L.Liste().InvaliderListe();
         L.PositionnerElements();
         L.PanelDroite().SynchroniserPosition();
         L.PanelBas().SynchroniserPosition();
       };
     }},
    {"OnRowCountChanged",
     [](TNvSkinListe& L, TEvenementsListe&) {
       L.Liste().OnRowCountChanged = [&L](QObject*) { L.PanelDroite().MettreAJourPlage(); };
     }},
    {"OnColWidthsChanged",
     [](TNvSkinListe& L, TEvenementsListe&) {
       L.Liste().OnColWidthsChanged = [&L](QObject*) {
         L.PositionnerElements();
         L.PanelBas().MettreAJourPlage();
       };
     }},
    {"OnRowHeightsChanged",
     [](TNvSkinListe& L, TEvenementsListe&) {
       L.Liste().OnRowHeightsChanged = [&L](QObject*) {
         L.PositionnerElements();
         L.PanelDroite().MettreAJourPlage();
       };
     }},
    {"OnColOffSetChange",
     [](TNvSkinListe& L, TEvenementsListe&) {
       L.Liste().OnColOffSetChange = [&L](QObject*, int32_t AOffset) {
         if (!L.PanelBas().Dragging()) L.PanelBas().Barre().DefinirPosition(AOffset);
       };
     }},
};

void TNvSkinListe::AccederCouleursFantomeParDefaut(TColor& ACouleurFond, TColor& ACouleurForme) const {
  ACouleurForme = 0x00FFFFFF;
  const QRect interieur(mapToGlobal(QPoint(0, 0)), FZyVStringList->viewport()->size());
  if (interieur.contains(QCursor::pos()))
    ACouleurFond = FZyVStringList->CouleurSelection();
  else
    ACouleurFond = FZyVStringList->Gestes().ModeState() == AvecSuppression ? 0x000000FF : 0x00008000;
}

std::vector<std::string> TNvSkinListe::NomsRelaisEvenements() {
  std::vector<std::string> noms;
  for (const TRelaisEvenement& relais : TableRelaisEvenements) noms.emplace_back(relais.Nom);
  return noms;
}

void TNvSkinListe::InstallerRelais() {
  for (const TRelaisEvenement& relais : TableRelaisEvenements) relais.Installer(*this, *this);
  // The mouse and keys: the cell's hint follows each move before OnMouseMove, and is cleared once the
  // pointer entered, so that the next move computes it again.
  auto* relais = new TRelaisSourisClavier(*FZyVStringList, *this, *this);
  relais->AvantMouvement = [this](QPoint APoint) {
    if (FZyVStringList->toolTipDuration() != 0) MettreAJourHintCellule(APoint);
  };
  relais->ApresEntree = [this] { EffacerHint(); };
}

QObject* TNvSkinListe::SourceDansLaListe(QObject* AObjet) {
  for (QObject* objet = AObjet; objet; objet = objet->parent())
    if (objet == this) return this;
  return AObjet;
}

void TNvSkinListe::InstallerRelaisGlisser() {
  TGlisserControle::Attacher(*this, this);
  // Every part and, within each, its own parts (the inner list's viewport and bars, the panels' bars,
  // buttons and counters, the sort bar).
  for (QWidget* partie : findChildren<QWidget*>()) {
    TEvenementsGlisser& evenements = TGlisserControle::Attacher(*partie).Evenements();
    evenements.OnDragOver = [this, partie](QObject*, QObject* ASource, int32_t X, int32_t Y, TDragState AState,
                                           bool& AAccept) {
      const QPoint point = partie->mapTo(this, QPoint(X, Y));
      AAccept = DragOver(this, SourceDansLaListe(ASource), point.x(), point.y(), AState);
    };
    evenements.OnDragDrop = [this](QObject*, QObject* ASource, int32_t X, int32_t Y) {
      DragDrop(this, SourceDansLaListe(ASource), X, Y);
    };
    evenements.OnEndDrag = [this](QObject*, QObject* ATarget, int32_t X, int32_t Y) {
      DoEndDrag(this, SourceDansLaListe(ATarget), X, Y);
    };
  }
}

}  // namespace nv
