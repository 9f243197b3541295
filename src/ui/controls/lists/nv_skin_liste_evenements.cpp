// The skinned list's events (nv_skin_liste.h): its work before each of the inner list's events it
// re-raises (relais_evenements_liste.h), the column offset the bottom bar follows, the mouse and key
// events of the inner list it re-raises too, the drag ghost's default colours, the drag events of its parts
// forwarded to its own, and its drag mode and cursor, the inner list's.
#include <QCursor>

#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/lists/relais_evenements_liste.h"
#include "ui/controls/lists/relais_souris_clavier.h"

namespace nv {

void TNvSkinListe::AccederCouleursFantomeParDefaut(TColor& ACouleurFond, TColor& ACouleurForme) const {
  ACouleurForme = 0x00FFFFFF;
  const QRect interieur(mapToGlobal(QPoint(0, 0)), FZyVStringList->viewport()->size());
  if (interieur.contains(QCursor::pos()))
    ACouleurFond = FZyVStringList->CouleurSelection();
  else
    ACouleurFond = FZyVStringList->Gestes().ModeState() == AvecSuppression ? 0x000000FF : 0x00008000;
}

void TNvSkinListe::InstallerRelais() {
  TPreparationsRelais preparations;
  preparations.ColonneDeplacee = [this] { PositionnerElements(); };
  preparations.LargeursChangees = [this] {
    PositionnerElements();
    FPanelBas->MettreAJourPlage();
  };
  preparations.NombreLignesChange = [this] { FPanelDroite->MettreAJourPlage(); };
  preparations.HauteursChangees = [this] {
    PositionnerElements();
    FPanelDroite->MettreAJourPlage();
  };
  preparations.HautGaucheChange = [this] {
    FZyVStringList->InvaliderListe();
    PositionnerElements();
    FPanelDroite->SynchroniserPosition();
    FPanelBas->SynchroniserPosition();
  };
  // The automatic counters.
  preparations.AfficherInfos = [this] {
    TModeleListe& modele = FZyVStringList->Modele();
    if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique)
      FLibelleExtraction->SetCaption(std::to_string(modele.RowCount() - modele.FixedRows()));
    if (FLibelleSelection->Visible() && FLibelleSelection->Automatique)
      FLibelleSelection->SetCaption(std::to_string(modele.NombreLignesSelectionnees()));
  };
  // The selection colour over the list.
  preparations.CouleursFantomeParDefaut = [this](TColor& AFond, TColor& AForme) {
    AccederCouleursFantomeParDefaut(AFond, AForme);
  };
  InstallerRelaisEvenements(*FZyVStringList, *this, *this, *this, preparations);
  // The scrolled offset of a single column: the bottom bar follows unless it is being dragged.
  FZyVStringList->OnColOffSetChange = [this](QObject*, int32_t AOffset) {
    if (!FPanelBas->Dragging()) FPanelBas->Barre().DefinirPosition(AOffset);
  };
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

TDragMode TNvSkinListe::DragMode() const { return TGlisserControle::Attacher(*FZyVStringList).DragMode(); }

void TNvSkinListe::SetDragMode(TDragMode AValue) { TGlisserControle::Attacher(*FZyVStringList).SetDragMode(AValue); }

const QCursor& TNvSkinListe::DragCursor() const { return TGlisserControle::Attacher(*FZyVStringList).DragCursor(); }

void TNvSkinListe::SetDragCursor(const QCursor& AValue) {
  TGlisserControle::Attacher(*FZyVStringList).SetDragCursor(AValue);
  TGlisserControle::Attacher(*this).SetDragCursor(AValue);
}

}  // namespace nv
