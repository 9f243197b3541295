// The wait hooks, their skinned implementations and the small wait windows.
#include "ui/controls/dialogs/patienter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "app/cache_images.h"
#include "app/fenetres_attente.h"
#include "app/graphiques.h"
#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/skins/gestion_skin.h"

namespace nv {

namespace {

constexpr const char* CategorieJournal = "Application";

// Without a journal the text is dropped silently, so callers need not check for one.
void Journaliser(const std::string& ADescription, const std::string& ADetail) {
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournal, PrioriteInformations, ADescription, ADetail, 1);
}

// The window of a skinned hook (a journalling progress without a windowed application), shown.
IPtr<IProgression> OuvrirPatience(const std::string& ACaption, TNvPatienceOptions AOptions) {
  IPtr<IProgression> progression;
  // Both branches give an IProgression, so SousPatience and its processing run the same way with
  // or without a screen.
  if (ApplicationGraphique())
    CreerPatienceSkinnee(ACaption, AOptions, true, progression);
  else
    progression = IPtr<IProgression>(Creer<TProgressionJournalisee>(ACaption, AOptions));
  return progression;
}

// Runs the processing under a skinned wait window, the window gone whatever happens; with
// ACourante the window is `PatienceCourante()` meanwhile.
void SousPatience(const std::string& ACaption, TNvPatienceOptions AOptions, bool ACourante,
                  const std::function<void(IProgression&)>& ATraitement) {
  IPtr<IProgression> progression = OuvrirPatience(ACaption, AOptions);
  // The destructor runs on a normal return and on an exception alike. PatienceCourante() is
  // cleared before LibererPatience because it holds a second reference, which would otherwise
  // leave the window hidden but still alive.
  struct TFin {
    IPtr<IProgression>& P;
    bool Courante;
    ~TFin() {
      if (Courante) PatienceCourante() = nullptr;
      LibererPatience(P);
    }
  } fin{progression, ACourante};
  // Set after the guard is built, so nothing can leave the function with the current window still
  // registered.
  if (ACourante) PatienceCourante() = progression;
  ATraitement(*progression);
}

// SetValeurMax also sets the starting value, because the window counts down. For 25 the processing
// runs 25 times and the number goes from 25 to 20, then 10: updating only on multiples of ten
// keeps the display from slowing the loop. For 0 the window opens and closes without a run.
void Compter(const std::string& ACaption, uint32_t ANombre, const TTraitement& ATraitement) {
  SousPatience(ACaption, {NvPODecroissant, NvPOChiffreProgression}, false, [&](IProgression& AProgression) {
    AProgression.SetValeurMax(ANombre);
    for (uint32_t n = ANombre; n >= 1; --n) {
      if (n % 10 == 0) AProgression.SetValeur(n);
      ATraitement();
    }
  });
}

// Offers PatienterParCrochet through the IFenetrePatience interface, so code that knows only the
// interface still goes through whichever hook is installed.
class TFenetrePatienceCrochets : public TObjetInterfacable, public virtual IFenetrePatience {
  NV_CLASSE(TFenetrePatienceCrochets, TObjetInterfacable)
 public:
  TFenetrePatienceCrochets() : TObjetInterfacable(true) {}
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override {
    PatienterParCrochet(ATexte, ATraitement);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetrePatience>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

// --- the hooks ---

TProcPatienter& ProcPatienter() {
  // A local static is built at the first call, so the hook can be used during the start of the
  // program whatever the order of the files. The reference returned is what callers assign to
  // install a hook.
  static TProcPatienter crochet;
  return crochet;
}
TProcPatienter& ProcPatienter2() {
  static TProcPatienter crochet;
  return crochet;
}
TProcPatienterParametre& ProcPatienterParametre() {
  static TProcPatienterParametre crochet;
  return crochet;
}
TProcPatienter& ProcPatienterMethode() {
  static TProcPatienter crochet;
  return crochet;
}
TProcPatienterMethodeParametre& ProcPatienterMethodeParametre() {
  static TProcPatienterMethodeParametre crochet;
  return crochet;
}
TProcPatienterOptions& ProcPatienterOptions() {
  static TProcPatienterOptions crochet;
  return crochet;
}
TProcPatienterCompteur& ProcPatienterCompteur() {
  static TProcPatienterCompteur crochet;
  return crochet;
}
TProcPatienterCompteurMethode& ProcPatienterCompteurMethode() {
  static TProcPatienterCompteurMethode crochet;
  return crochet;
}
// Null except while a SousPatience called with ACourante is running. It holds a counted reference,
// not a mere pointer.
IPtr<IProgression>& PatienceCourante() {
  static IPtr<IProgression> courante;
  return courante;
}

void PatienterParCrochet(const std::string& ATexte, const TTraitement& ATraitement) {
  // An empty hook is filled with the default, which then stays installed. Assigning another one
  // later still replaces it.
  if (!ProcPatienter()) ProcPatienter() = PatienterParDefaut;
  ProcPatienter()(ATexte, ATraitement);
}

void Patienter2(const std::string& ATexte, const TTraitement& ATraitement) {
  if (!ProcPatienter2()) ProcPatienter2() = Patienter2ParDefaut;
  ProcPatienter2()(ATexte, ATraitement);
}

void PatienterParDefaut(const std::string& ATexte, const TTraitement& ATraitement) {
  if (!ApplicationGraphique()) {
    Journaliser(ATexte, {});
    if (ATraitement) ATraitement();
    return;
  }
  // Declared before the guard, so it is destroyed after it: the window is hidden first, which
  // enables the other windows again, and then freed, even if the processing throws.
  std::unique_ptr<TPatienter> fenetre(new TPatienter(nullptr, ATexte));
  fenetre->show();
  // Draws the window at once, since the processing that follows keeps the event loop from running.
  fenetre->repaint();
  struct TFin {
    TPatienter& F;
    ~TFin() {
      F.hide();
      F.Image1()->clear();
    }
  } fin{*fenetre};
  if (ATraitement) ATraitement();
}

// Follows the same course as PatienterParDefaut, with the small TPatience2 window: journal only
// without a windowed application, otherwise show, draw, run and hide.
void Patienter2ParDefaut(const std::string& ATexte, const TTraitement& ATraitement) {
  if (!ApplicationGraphique()) {
    Journaliser(ATexte, {});
    if (ATraitement) ATraitement();
    return;
  }
  std::unique_ptr<TPatience2> fenetre(new TPatience2(nullptr, ATexte));
  fenetre->show();
  fenetre->repaint();
  struct TFin {
    TPatience2& F;
    ~TFin() { F.hide(); }
  } fin{*fenetre};
  if (ATraitement) ATraitement();
}

// Replaces every hook with one that goes through SousPatience or Compter. The processing is called
// without a check, so it must not be empty, unlike in the default hooks.
void InstallerCrochetsPatienceSkinnes() {
  const TNvPatienceOptions infinie{NvPOInfinie};
  ProcPatienter() = [infinie](const std::string& ATexte, const TTraitement& ATraitement) {
    SousPatience(ATexte, infinie, false, [&](IProgression&) { ATraitement(); });
  };
  // These are copies: replacing ProcPatienter later leaves ProcPatienter2 and ProcPatienterMethode
  // as they are here.
  ProcPatienter2() = ProcPatienter();
  ProcPatienterMethode() = ProcPatienter();
  ProcPatienterParametre() = [infinie](const std::string& ACaption, const TTraitementParametre& ATraitement,
                                       int32_t AParametre) {
    // Made current, so a processing that receives only its parameter can reach the window through
    // PatienceCourante(). The method variant below does not do this.
    SousPatience(ACaption, infinie, true, [&](IProgression&) { ATraitement(AParametre); });
  };
  ProcPatienterMethodeParametre() = [infinie](const std::string& ACaption, int32_t AParametre,
                                              const TTraitementParametre& ATraitement) {
    SousPatience(ACaption, infinie, false, [&](IProgression&) { ATraitement(AParametre); });
  };
  ProcPatienterOptions() = [](const std::string& ACaption, const TTraitement& ATraitement, bool AAvecProgression,
                              bool AAvecInterruption, int32_t, int32_t) {
    // Empty options mean the bounded gauge. Without progress but with interruption, the result is
    // the endless gauge plus the button. The two trailing integers of the hook are not used.
    TNvPatienceOptions options = AAvecProgression ? TNvPatienceOptions{} : TNvPatienceOptions{NvPOInfinie};
    if (AAvecInterruption) options.Inclure(NvPOAvecInterruption);
    // Made current because the processing takes no argument: PatienceCourante() is its way to
    // advance the gauge or read the interruption.
    SousPatience(ACaption, options, true, [&](IProgression&) { ATraitement(); });
  };
  ProcPatienterCompteur() = [](const std::string& ACaption, const TTraitement& ATraitement, uint32_t ANombre) {
    Compter(ACaption, ANombre, ATraitement);
  };
  // Differs from the hook above only in the order of its arguments.
  ProcPatienterCompteurMethode() = [](const std::string& ACaption, uint32_t ANombre, const TTraitement& ATraitement) {
    Compter(ACaption, ANombre, ATraitement);
  };
}

void InstallerCrochetsPatience() {
  // Registered under the interface's own identifier, and converted to that interface first so that
  // the stored pointer is the one a lookup by this identifier expects.
  TSingletonDictionnaireExtensions::AjouterExtension(IFenetrePatience::IID,
                                                     static_cast<IFenetrePatience*>(Creer<TFenetrePatienceCrochets>()));
}

// --- TProgressionJournalisee ---

TProgressionJournalisee::TProgressionJournalisee(const std::string& ACaption, TNvPatienceOptions AOptions)
    : TObjetInterfacable(true), FOptions(AOptions) {
  Journaliser(ACaption, {});
}

// There is no window to change, so each new title or text becomes a journal entry. Values are kept
// in memory without being journalled.
void TProgressionJournalisee::SetChangeTitre(const std::string& ATexte) { Journaliser(ATexte, {}); }

void TProgressionJournalisee::SetTexteInfo(const std::string& ATexte) { Journaliser(ATexte, {}); }

void TProgressionJournalisee::SetValeurMax(uint32_t AValeurMax) {
  FValeurMax = AValeurMax;
  // Counting down starts from the top: with a maximum of 50, the value becomes 50 and
  // Progresser(10) brings it to 40.
  if (FOptions.Contient(NvPODecroissant)) FValeur = AValeurMax;
}

void TProgressionJournalisee::Progresser(uint32_t AVariation) {
  // Uses the same function as the windows, so a processing sees the same limits with or without a
  // screen.
  FValeur = ValeurProgressee(FValeur, AVariation, FValeurMin, FValeurMax, FOptions.Contient(NvPODecroissant));
}

bool TProgressionJournalisee::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IProgression>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// --- TGraphicPanel ---

void TGraphicPanel::paintEvent(QPaintEvent* AEvenement) {
  // The label draws its text first, so whatever DoPaint draws lies on top of it.
  QLabel::paintEvent(AEvenement);
  DoPaint();
}

// --- TPatienter ---

TPatienter::TPatienter(QWidget* AOwner, const std::string& AText)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint) {
  // Installed before the first show, so that the Show event already disables the other windows.
  FWindowList.Suivre(this);
  setWindowTitle("Patientez");
  setFixedSize(172, 203);
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(2, 2, 2, 2);
  disposition->setSpacing(0);
  FImage1 = new QLabel(this);
  FImage1->setAlignment(Qt::AlignCenter);
  // The graphic is freed at the end of the constructor; the label keeps its own pixmap. If the
  // resource does not load, the label simply stays empty.
  UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TNvPngImage>(), "ImagePatienter"));
  if (image) FImage1->setPixmap(QPixmap::fromImage(image->Image()));
  FTexte = new TGraphicPanel(this);
  FTexte->setFixedHeight(31);
  FTexte->setAlignment(Qt::AlignCenter);
  FTexte->setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0, 0, 128));
  palette.setColor(QPalette::WindowText, Qt::white);
  FTexte->setPalette(palette);
  FTexte->setFont(PoliceArial(13, true));
  // The stretch of 1 gives the picture all the height left by the text: 203 less 4 of margins and
  // 31 of text is 168, a square with the 168 of inner width.
  disposition->addWidget(FImage1, 1);
  disposition->addWidget(FTexte);
  QFont mesure("Arial", 10);
  mesure.setBold(true);
  const int32_t largeurTexte = QFontMetrics(mesure).horizontalAdvance(QString::fromStdString(AText));
  // The window only widens. A text of 164 fits, since 168 is not less than 168, and the width
  // stays 172; one of 165 gives a width of 181.
  if (width() - 4 < largeurTexte + 4) setFixedWidth(largeurTexte + 16);
  FTexte->setText(QString::fromStdString(AText));
  // Comes after the width is final, because the centring uses the window's own rectangle.
  if (QScreen* ecran = QApplication::primaryScreen()) move(ecran->geometry().center() - rect().center());
}

// --- TPatience2 ---

namespace {
TGraphique* GImagePatience2 = nullptr;  // loaded by the first TPatience2, freed by TImagePatience2
}  // namespace

// The pointer is lent: callers copy what they need and do not free it. Registering the class at
// load time is what gets Finaliser called to free the picture.
const TGraphique* TImagePatience2::Image() {
  if (!GImagePatience2) {
    GImagePatience2 = ChargerGraphiqueDepuisRessource(ClasseGraphique<TBitmap>(), "PATIENCE2");
    TClasseFinalisable::AjouterClasse<TImagePatience2>();
  }
  return GImagePatience2;
}

void TImagePatience2::Finaliser() { Liberer(GImagePatience2); }

TPatience2::TPatience2(QWidget* AOwner, const std::string& AText)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint) {
  FWindowList.Suivre(this);
  setWindowTitle("Patientez 2");
  setFixedSize(218, 49);
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::blue));
  FImage1 = new QLabel(this);
  FImage1->setGeometry(3, 8, 38, 32);
  FImage1->setAlignment(Qt::AlignCenter);
  if (const TGraphique* image = TImagePatience2::Image()) FImage1->setPixmap(QPixmap::fromImage(image->Image()));
  FTexte = new QLabel(this);
  FTexte->setAlignment(Qt::AlignCenter);
  FTexte->setWordWrap(true);
  FTexte->setFont(PoliceArial(13, true));
  QPalette palette = FTexte->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  FTexte->setPalette(palette);
  FTexte->setText(QString::fromStdString(AText));
  // Measured once the font and text are set, as both decide the height. A text 20 high starts at
  // (49 - 20) / 2 = 14. One of 49 or more starts at 0 and is cut at the bottom, because this
  // window keeps its size.
  const int32_t hauteur = FTexte->heightForWidth(160);
  FTexte->setGeometry(48, hauteur < height() ? (height() - hauteur) / 2 : 0, 160, hauteur);
  if (QScreen* ecran = QApplication::primaryScreen()) move(ecran->geometry().center() - rect().center());
}

}  // namespace nv
