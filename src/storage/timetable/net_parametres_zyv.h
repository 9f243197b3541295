// The stored forms of the nine parameter blocks of the timetable product, inside the "PARAM" section
// of a base file after those of the shared base: the product's "PARAMBASE" datum
// (`TNetDonneeParametresBaseZYV`), the base class of the product's blocks (`TNetParametresBaseZYV`)
// and one persistence object per block. Each writes its block's values through a formatter (`Ecrire`)
// and reads them back through the block's setters (`Lire`), in the order written, so that reading
// re-applies every value with the modification protocol. The same forms serve as the rollback images
// of the transactions.
//
// Encoding (binary formatter, little-endian): Boolean, Byte and ShortInt 1 byte, Word 2, Integer and
// Cardinal 4, Int64 8, Double and TDateTime 8 (IEEE 754), String as the formatter writes strings, raw
// buffers as their bytes; the canary is the Cardinal FFEFCDAB hex. An enumeration stored as a Cardinal
// is its ordinal (only the low byte is taken back); a set stored as a Cardinal has bit n for member n.
// Every block begins with its name (String), compared ignoring case.
//
//   "SIT"  activation kind (Cardinal), break 1 active (Boolean), break 1 position (Cardinal), the same
//          for breaks 2 and 3, maximum changes of site for teachers then pupils (2 Cardinal). A base
//          before 15.0.99.5 holds instead, with no name, one 40-byte record: 0 activation kind, 4 break
//          1 active, 8 its position, 12 break 2 active, 16 its position, 20 break 3 active, 24 its
//          position, 28 unused, 32 and 36 the maxima (each flag and kind the low byte of 4).
//   "PTA"  eight parts, each followed by a canary: export to the marks product (single-user copy, then
//          client-server copy): active (Boolean), kinds (Cardinal set), on save, for every
//          establishment (2 Boolean), hour (Cardinal), fixed hour (Boolean), period (Double, days);
//          automatic backup (both copies): active (Boolean), per day (Integer), folder (String), last
//          counter (Integer), last date (Double); automatic archiving (both copies): active (Boolean),
//          options (Cardinal set), hour (Cardinal), folder (String), maximum (Cardinal); export to the
//          workspace platform (both copies): the fields of the first part then the partner (Cardinal).
//          A base before 16.0.2 has no platform parts (both copies take their defaults).
//   "PROP" reserved A and B (each an empty String), consultation password of mode 1 then 2 (28 raw
//          bytes each), canary, the features of mode 0 then mode 1 (9 Boolean, 2 Cardinal, 5 Boolean
//          each), canary, reserved C (empty String), HTML root file (String), canary, DEP threshold
//          (Double, days), last SMS update (TDateTime), canary, automatic closing (Boolean), locked weeks
//          (Int64: the 8 bytes of the domain); from 16.0.2 on: identity card (String), canary, reserved
//          D (empty String), canary.
//   "STAT" gaps around half board for teachers, for classes (2 Boolean).
//   "PGEP" MEF conformity (Boolean), GEP service number (Cardinal), created from PROECO (Boolean),
//          GEP import version (Cardinal).
//   "PCF"  management by pupils (Boolean), pupil resources shown (Cardinal), their rank (Integer), show
//          sequences, teacher's discipline shown (2 Boolean), comment (String), printing alert
//          (Boolean), its limit (Integer).
//   "CALC" the 11 criterion weights (Integer), the 9 multi-calculation criteria (start, end, step:
//          3 Integer each), group around half board (Boolean), fortnight options (Cardinal set),
//          weight limits max, morning, day, afternoon (4 Cardinal), days to ignore (Cardinal set, bits 0
//          to 6), distribute half-board services (Boolean), meetings grouping (Cardinal set), maximum
//          constraints per resource (Cardinal), the 11 relaxations (active Boolean, violations Byte,
//          two thresholds ShortInt), the diagnostics not to apply (Int64 mask of five bits), violations
//          active, spread over the week, exceed thresholds (3 Boolean), priorities of teachers then
//          classes (3 Byte each). No canary.
//   "PID"  show the logo (Boolean), sizes R and B (2 Cardinal), show the text, keep proportions, on the
//          right, framed (4 Boolean), the 5 line texts (String), the 5 lines shown (Boolean), the 2
//          fonts (String), the 5 heights and the 5 styles (Word), the 5 colours (Integer), alignment
//          (Cardinal), the picture's size N (Cardinal) and its N bytes (a BMP file; none for no logo).
//   "LIBL" week A, week B (2 String), canary, N = places per day + 1 (Integer), then for the start then
//          the end of each place 0 to N-1 its hour (TDateTime) and two display flags (2 Boolean),
//          [before 16.0.2: canary, the extraction labels (String each, as many as the block holds)],
//          canary, one sequence per sequence of the day: code (String, read back cut to 3 characters)
//          and two display flags (2 Boolean), canary. The number of sequences is not stored: both
//          sides take the grid's sequences per day ("GRL" comes earlier in the section), the writer
//          writing a sequence the labels do not hold (labels made over a grid already set, not set
//          since) cleared.
//
// Reading counts: the picture size and the number of time labels are read from the file; each is
// checked against the bytes that remain before anything is allocated, a mismatch being a reading error.
// A picture that is not a whole BMP file is a reading error too.
//
// Failures: a wrong name raises "Nom de paramètres de base incorrect (décalage ?)" and a canary other
// than FFEFCDAB hex "Canary non vérifié (décalage ?)" (both EExceptionLectureFichier); a short stream
// raises EReadError; a consultation mode other than 0 and 1 for the features, 1 and 2 for the
// passwords, raises EExceptionModeConsultation "Le Numero du mode n'existe pas". The values applied
// before a failure stay.
//
// Older layouts: a block chooses its layout by the version of the base being read (the network base's
// version; the current layouts without a network base). The readers of parts of the single parameter
// record of the bases before 16 take the version explicitly (`...Avant1600`, the automatic-task parts).
//
// Ownership: the "PARAMBASE" datum owns the persistence objects; each keeps its block (not owned).
// Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/type_version.h"
#include "model/params/net_parametres_drv.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_identite.h"
#include "model/params/parametres_libelle.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/parametres_taches_auto.h"

namespace nv {

class TBaseXiZYV;

inline constexpr const char* NomParametresSite = "SIT";
inline constexpr const char* NomParametresTachesAuto = "PTA";
inline constexpr const char* NomParametresProprietes = "PROP";
inline constexpr const char* NomParametresStatistiques = "STAT";
inline constexpr const char* NomParametresGEP = "PGEP";
inline constexpr const char* NomParametresConfiguration = "PCF";
inline constexpr const char* NomParametresCalculateur = "CALC";
inline constexpr const char* NomParametresIdentite = "PID";
inline constexpr const char* NomParametresLibelle = "LIBL";

NV_EXCEPTION(EExceptionModeConsultation, Exception)
inline constexpr const char* MsgNumeroModeInexistant = "Le Numero du mode n'existe pas";

// The product base's "PARAMBASE" datum, created at 16.0.0.0; it stores nothing itself. The persistent
// base adds the product blocks after the shared ones in the order of their rows in the product's
// manifest: "SIT", "PTA", "PROP", "STAT", "PGEP", "PCF", "CALC", "PID", "LIBL".
class TNetDonneeParametresBaseZYV : public TNetDonneeParametresBaseDravon {
  NV_CLASSE(TNetDonneeParametresBaseZYV, TNetDonneeParametresBaseDravon)
 public:
  explicit TNetDonneeParametresBaseZYV(TNetBase* ANetBase);
};

// The persistence object of a product block: it knows the product base it belongs to.
class TNetParametresBaseZYV : public TNetParametresBaseDravon {
  NV_CLASSE(TNetParametresBaseZYV, TNetParametresBaseDravon)
 public:
  TNetParametresBaseZYV(TNetBaseTrans* ANetBase, const std::string& ANom, TParametresBase* AParametresBase);

  // The product base; nil when the base is of another class or there is none.
  TBaseXiZYV* BaseXiZYV() const { return FBaseXiZYV; }

 protected:
  // The version of the base being read; a version of the current layouts without a network base.
  TypeVersion VersionLue() const;

 private:
  TBaseXiZYV* FBaseXiZYV;  // not owned
};

class TNetParametresSite : public TNetParametresBloc<TNetParametresBaseZYV, TParametresSite> {
  NV_CLASSE(TNetParametresSite, TNetParametresBaseZYV)
 public:
  TNetParametresSite(TNetBaseTrans* ANetBase, TParametresSite* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresSite, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

class TNetParametresStatistiques : public TNetParametresBloc<TNetParametresBaseZYV, TParametresStatistiques> {
  NV_CLASSE(TNetParametresStatistiques, TNetParametresBaseZYV)
 public:
  TNetParametresStatistiques(TNetBaseTrans* ANetBase, TParametresStatistiques* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresStatistiques, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
  // The two flags without the name.
  void LireAvant1600(IFormatter* AFormatter);
};

class TNetParametresGEP : public TNetParametresBloc<TNetParametresBaseZYV, TParametresGEP> {
  NV_CLASSE(TNetParametresGEP, TNetParametresBaseZYV)
 public:
  TNetParametresGEP(TNetBaseTrans* ANetBase, TParametresGEP* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresGEP, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

class TNetParametresConfiguration : public TNetParametresBloc<TNetParametresBaseZYV, TParametresConfiguration> {
  NV_CLASSE(TNetParametresConfiguration, TNetParametresBaseZYV)
 public:
  TNetParametresConfiguration(TNetBaseTrans* ANetBase, TParametresConfiguration* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresConfiguration, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

class TNetParametresCalculateur : public TNetParametresBloc<TNetParametresBaseZYV, TParametresCalculateur> {
  NV_CLASSE(TNetParametresCalculateur, TNetParametresBaseZYV)
 public:
  TNetParametresCalculateur(TNetBaseTrans* ANetBase, TParametresCalculateur* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresCalculateur, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

class TNetParametresIdentite : public TNetParametresBloc<TNetParametresBaseZYV, TParametresIdentite> {
  NV_CLASSE(TNetParametresIdentite, TNetParametresBaseZYV)
 public:
  TNetParametresIdentite(TNetBaseTrans* ANetBase, TParametresIdentite* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresIdentite, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The logo settings of the single parameter record of a base before 16 (a 424-byte record before
  // 15, a run of values in 15), the text then shown; false when a read fell short (the values not
  // read then go to the setters as zero or empty). Errors other than a short read pass through.
  bool LireInfosLogoAvant1600(IFormatter* AFormatter, const TypeVersion& AVersion);
  // The logo picture of that record: a size and that many bytes; false when a read fell short.
  bool LireBitmapLogoAvant1600(IFormatter* AFormatter);

 private:
  // A size then that many bytes of a BMP file, handed to the block when not empty.
  void LireImage(IFormatter* AFormatter, uint32_t ATaille);
};

class TNetParametresLibelle : public TNetParametresBloc<TNetParametresBaseZYV, TParametresLibelle> {
  NV_CLASSE(TNetParametresLibelle, TNetParametresBaseZYV)
 public:
  TNetParametresLibelle(TNetBaseTrans* ANetBase, TParametresLibelle* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresLibelle, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // Week A and week B labels.
  void LireLibellesSemaines(IFormatter* AFormatter);
  // One string per extraction label: as many as the block holds, or ANombre when it is above 0 and
  // below that.
  void LireLibellesExtractionPourTaille(IFormatter* AFormatter, int32_t ANombre);
  // The labels of the single parameter record of a base before 16: with AAnciennes (before 14.0.99)
  // weeks A and B as ANSI short strings of 10 and 7 extraction labels of 30, else the week labels and 7
  // extraction labels as strings; then, after the grid of that record was set, the hour labels of each
  // place of the day and one more, start then end (hour as a Double, 2 flags, 6 unused bytes), and one
  // label per sequence of the day (an ANSI short string of 3, 2 flags).
  void LireAnciensLibellesAvant1600(IFormatter* AFormatter, bool AAnciennes);
  void LireAnciensHorairesEtSequencesAvant1600(IFormatter* AFormatter);
};

class TNetParametresProprietes : public TNetParametresBloc<TNetParametresBaseZYV, TParametresProprietes> {
  NV_CLASSE(TNetParametresProprietes, TNetParametresBaseZYV)
 public:
  // The identity card stored when the block is written: the product base and the name of the base.
  using TFabriqueCarteIdentite = std::function<std::string(TBaseXiZYV* ABaseXi)>;

  TNetParametresProprietes(TNetBaseTrans* ANetBase, TParametresProprietes* AParametres)
      : TNetParametresBloc(ANetBase, NomParametresProprietes, AParametres) {}
  void Lire(IFormatter* AFormatter) override;
  // Refreshes the block's identity card from the base first (when the block has a product base and a
  // card maker is installed).
  void Ecrire(IFormatter* AFormatter) override;

  // The card maker of every properties block (the storage installs the base identity card); answers
  // the previous one.
  static TFabriqueCarteIdentite InstallerFabriqueCarteIdentite(TFabriqueCarteIdentite AFabrique);

  // Password of mode ANumero (1 or 2) as 28 raw bytes.
  void EcrireMotDePasse(IFormatter* AFormatter, uint32_t ANumero);
  void LireMotDePasse(IFormatter* AFormatter, uint32_t ANumero);
  // Features of mode ANumero (0 or 1).
  void EcrireFonctionnalites(IFormatter* AFormatter, uint32_t ANumero);
  void LireFonctionnalites(IFormatter* AFormatter, uint32_t ANumero);
};

class TNetParametresTachesAuto : public TNetParametresBloc<TNetParametresBaseZYV, TParametresTachesAuto> {
  NV_CLASSE(TNetParametresTachesAuto, TNetParametresBaseZYV)
 public:
  // The default folder that the program of a major version used for a copy.
  using TRepertoireDeLaVersion = std::function<std::string(uint32_t AVersion, bool ASurParametresClientServeur)>;

  TNetParametresTachesAuto(TNetBaseTrans* ANetBase, TParametresTachesAuto* AParametres);
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The parts in the layout of the version given (see the table of older layouts in the source), each
  // handed whole to the block.
  void LireParametresExportTamBrix(IFormatter* AFormatter, bool ASurParametresClientServeur,
                                   const TypeVersion& AVersion);
  void LireParametresSauvegarde(IFormatter* AFormatter, bool ASurParametresClientServeur, const TypeVersion& AVersion);
  void LireParametresArchivage(IFormatter* AFormatter, bool ASurParametresClientServeur, const TypeVersion& AVersion);

  // Where the default folders of earlier versions come from (by default the block's registry readers).
  void SetRepertoiresDeLaVersion(TRepertoireDeLaVersion ASauvegarde, TRepertoireDeLaVersion AArchivage) {
    FRepertoireSauvegardeDeLaVersion = std::move(ASauvegarde);
    FRepertoireArchivageDeLaVersion = std::move(AArchivage);
  }

 private:
  TRepertoireDeLaVersion FRepertoireSauvegardeDeLaVersion;
  TRepertoireDeLaVersion FRepertoireArchivageDeLaVersion;
};

// Resets the parameter objects of a product base to those of a new base (the grid of a new base);
// false when the base of tables is not a product base.
bool InitialiserParametresNouvelleBaseZYV(TBaseXi* ABaseXi);

}  // namespace nv
