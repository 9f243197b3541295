// File handles of the network base: the sharing guard of every file stream, the opening modes of the
// base files, and `TFichierReseau`, the open disk file that owns a binary formatter over its stream.
//
// Sharing guard. Each file stream, once open, declares what it does and what it refuses to others by
// shared open-file-description locks (fcntl F_OFD_SETLK) on four bytes that lie far past the end of
// any real file: "reads", "writes", "refuses readers", "refuses writers". It then asks (F_OFD_GETLK)
// whether an opposite byte is held by any other open file, in this process or another; when one is,
// it drops its bytes and the open is refused (EViolationPartage). Every lock is shared, so the bytes of
// compatible opens never conflict; two incompatible opens racing may both be refused, never both
// granted. The locks belong to the open file description: they go when its last descriptor closes,
// also when a process dies. The compatibility sharing (fmShareCompat) refuses nothing to others.
// The guard is installed in every file stream of the process by this module's start-up.
//
// `TFichierReseau` is open from its construction to its destruction. Its formatter is created with
// the UTF-8 encoding, with exceptions, and with the file object as its container, so references taken
// on the formatter's interfaces count on the file object (which answers IFormatter and IBinaryFormatter
// by delegation). The file object is owned and freed by its owner; it holds one reference on itself
// for its whole life, so that the release of a reference taken through the formatter never looks like
// the formatter's last one. Freeing the file object frees the formatter, hence the stream and the
// descriptor, hence the sharing locks.
//
// Threads: a file object is used by one thread; the registry of formatter classes is filled at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "core/binary_formatter.h"
#include "core/flux.h"
#include "core/objet_interfacable.h"

namespace nv {

// Installs the sharing guard in the file streams (done at start-up; calling it again changes nothing).
void InstallerGardePartage();

enum TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun = 0,
  GOF_LectureSeule = 1,
  GOF_LectureEcriture = 2,
  GOF_LectureEcritureExclusive = 3,
  GOF_LectureSeuleExclusive = 4
};

// The file-stream mode (access | sharing) of an opening mode:
//   GOF_LectureSeule: read, deny none; GOF_LectureEcriture: read and write, deny write;
//   GOF_LectureEcritureExclusive: read and write, exclusive; GOF_Aucun, GOF_LectureSeuleExclusive (and
//   any other value): read, deny write.
uint16_t ModeFluxOuverture(TypeModeOuvertureFichier AModeOuverture);

// The formatter classes a file object can create by class reference. TBinaryFormatter and
// TBinaryFormatterWithSize are known from the start; another class is declared with Declarer<F>().
class TClassesFormatter : public TClasseFinalisable {
 public:
  // Creates a formatter of one class: UTF-8, with exceptions, over the stream, inside the container.
  using TCreateur = TBinaryFormatter* (*)(TStream* AStream, bool AOwnedStream, IInterface* AConteneur);

  static void Enregistrer(TBinaryFormatterClass AClasse, TCreateur ACreateur);
  template <class F>
  static TBinaryFormatterClass Declarer() {
    Enregistrer(&F::ClasseStatique(), [](TStream* AStream, bool AOwnedStream, IInterface* AConteneur) {
      return static_cast<TBinaryFormatter*>(Creer<F>(nullptr, true, AStream, AOwnedStream, AConteneur));
    });
    return &F::ClasseStatique();
  }
  static bool EstDeclaree(TBinaryFormatterClass AClasse);
  // A formatter of the class (TBinaryFormatter for nil). A class never declared raises EFormatterError
  // and leaves the stream to the caller.
  static TBinaryFormatter* CreerFormatter(TBinaryFormatterClass AClasse, TStream* AStream, bool AOwnedStream,
                                          IInterface* AConteneur);
  static void Finaliser();
};

inline constexpr const char* MsgImpossibleCreerFichier = "Impossible de créer le fichier %s";

class TFichierReseau : public TObjetInterfacable {
  NV_CLASSE(TFichierReseau, TObjetInterfacable)
 public:
  // Over an existing stream (owned when AOwnedStream, also when construction fails). Nil class:
  // TBinaryFormatter.
  TFichierReseau(TStream* AStream, bool AOwnedStream, TBinaryFormatterClass AFormatterClass);

  // Opens or creates the file AFileName:
  // 1. an existing file with AEcraserFichier is renamed aside in its folder (a new braced GUID plus
  //    its extension), which is refused while any open file holds it, and an empty file is created;
  // 2. a missing file is created when ACreerSiInexistant, otherwise EFCreateError;
  // 3. the file is opened with the access and sharing of AModeOuverture and the formatter created;
  // 4. the file renamed aside is deleted.
  // A failure of steps 3-4 puts the renamed file back under its name and raises; with
  // AAttendreOuverture a refused sharing (EViolationPartage) is retried after a pause until the file
  // can be opened. The errors of steps 1, 2 and 4 are EFCreateError "Impossible de créer le fichier
  // <full name>".
  TFichierReseau(const std::string& AFileName, TypeModeOuvertureFichier AModeOuverture,
                 TBinaryFormatterClass AFormatterClass, bool ACreerSiInexistant, bool AEcraserFichier,
                 bool AAttendreOuverture);

  // Opens AFileName as above (with the other file's formatter class when none is given), then copies
  // the whole content of the other file's stream into it; the other stream keeps its position.
  TFichierReseau(TFichierReseau& AFichierReseau, const std::string& AFileName, TypeModeOuvertureFichier AModeOuverture,
                 bool ACreerSiInexistant, bool AEcraserFichier, bool AAttendreOuverture,
                 TBinaryFormatterClass AFormatterClass = nullptr);

  ~TFichierReseau() override;

  // The stream is a file stream whose descriptor still answers a file-time query; false otherwise.
  bool IsValidHandleFichier();

  TBinaryFormatter* Formatter() const { return FDelegueFormatter; }
  TStream* Stream() const { return FDelegueFormatter->Stream(); }
  TBinaryFormatterClass FormatterClass() const { return &FDelegueFormatter->ClassType(); }

  // The pause between two attempts of a waiting opening (by default a tenth of a second); answers the
  // previous one. For tests and tools.
  using TAttenteOuverture = void (*)(const std::string& ANomFichier);
  static TAttenteOuverture DefinirAttenteOuverture(TAttenteOuverture AAttente);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void Ouvrir(const std::string& AFileName, TypeModeOuvertureFichier AModeOuverture,
              TBinaryFormatterClass AFormatterClass, bool ACreerSiInexistant, bool AEcraserFichier,
              bool AAttendreOuverture);

  TBinaryFormatter* FDelegueFormatter = nullptr;  // owned; owns the stream of an opened file
};

}  // namespace nv
