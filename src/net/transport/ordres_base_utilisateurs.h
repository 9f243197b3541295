// The order by which a client fetches the users base from the server as one stream
// (`TCommandeRecupererBaseUtilisateurs`), and the four process-wide lists of handlers told when a
// user, a user group, an assignment or a server profile is created, modified or deleted.
//
// Wire form of the order (after the class name and the common part of an order, ordres_reseau.h):
//   request: FPartielle (Boolean);
//   answer:  FPartielle (Boolean), then the stream (the binary formatter's stream: its length, then
//            its bytes).
// On the server the order asks the users-base manager (the application's `IGestionBaseUtilisateurs`
// extension; an Exception when none is registered) to write the base, whole or only
// users, groups and assignments; on the client the answer is read back through the same manager.
// Errors of the manager reach the caller of the order.
//
// Notification lists: (handler, owner) pairs in the order they were added; removing a handler takes
// out its first entry (nothing when absent); notifying calls every entry in order. They are emptied at
// the end of the process.
//
// Threads: main thread only (the lists are plain arrays without lock).
#pragma once

#include <cstdint>
#include <vector>

#include "app/gestion_base_utilisateurs.h"
#include "core/evenements.h"
#include "core/flux.h"
#include "kernel/commandes_reseau.h"

namespace nv {

enum TypeGenreModif : uint8_t { GM_Creation = 0, GM_Modification = 1, GM_Suppression = 2 };

// A command addressed to the users base's interlocutor.
class TCommandeReseauBaseUtilisateurs : public TCommandeReseau {
  NV_ORDRE_RESEAU(TCommandeReseauBaseUtilisateurs, TCommandeReseau)
 public:
  explicit TCommandeReseauBaseUtilisateurs(TInterlocuteur* AInterlocuteur = nullptr)
      : TCommandeReseau(AInterlocuteur) {}
};

class TCommandeRecupererBaseUtilisateurs : public TCommandeReseauBaseUtilisateurs {
  NV_ORDRE_RESEAU(TCommandeRecupererBaseUtilisateurs, TCommandeReseauBaseUtilisateurs)
 public:
  explicit TCommandeRecupererBaseUtilisateurs(TInterlocuteur* AInterlocuteur = nullptr);
  TCommandeRecupererBaseUtilisateurs(bool APartielle, TInterlocuteur* AInterlocuteur);
  ~TCommandeRecupererBaseUtilisateurs() override;

  bool Partielle() const { return FPartielle; }
  TMemoryStream* Flux() const { return FFlux; }

  // Server side: the users base written into the stream.
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  // Client side: the stream read back into the users base.
  IPtr<IResultat> TraiterReponseAsynchrone() override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // The answer read back into the users base (what a synchronous caller runs after the answer).
  void LireBaseRecue();

 private:
  bool FPartielle = false;
  TMemoryStream* FFlux = nullptr;  // owned
};

// One list of users-base change handlers: (command, ident of the record, the table that holds it).
using TypeNotifierChangementUtilisateurs = TMethode<void(TypeGenreModif, uint32_t, TObject*)>;

class TListeNotificationsBaseUtilisateurs {
 public:
  void Ajouter(const TypeNotifierChangementUtilisateurs& AGestionnaire, TObject* AProprietaire);
  void Retirer(const TypeNotifierChangementUtilisateurs& AGestionnaire);
  void Notifier(TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable) const;
  size_t Nombre() const { return FEntrees.size(); }
  TObject* Proprietaire(size_t AIndice) const { return FEntrees[AIndice].Proprietaire; }
  void Vider() { FEntrees.clear(); }

 private:
  struct TEntree {
    TypeNotifierChangementUtilisateurs Gestionnaire;
    TObject* Proprietaire;
  };
  std::vector<TEntree> FEntrees;
};

// The four process-wide lists.
TListeNotificationsBaseUtilisateurs& NotificationsAffectationsUtilisateurs();
TListeNotificationsBaseUtilisateurs& NotificationsGroupesUtilisateurs();
TListeNotificationsBaseUtilisateurs& NotificationsProfilsServeurs();
TListeNotificationsBaseUtilisateurs& NotificationsUtilisateurs();

}  // namespace nv
