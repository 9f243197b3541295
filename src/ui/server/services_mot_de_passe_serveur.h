// What the password window (fiche_mot_de_passe.h) uses on the server, for real
// (`TServicesMotDePasseServeur`):
//   - the current base rank is the kernel's (`RangBaseCourante`);
//   - the user logged in on the server is the connected user of the process (the
//     `IGestionUtilisateurConnecte` extension: the operator outside a client's call), looked up by its
//     login in the users table of the registered users-base manager; its password changes through the
//     users base's user service, whose own check (the super-user, or the user itself when its record
//     allows it) still applies;
//   - a teacher's password and login are read from the shared school base of the rank (its
//     credentials), and change through that base's teacher service. A base with no teacher service is
//     refused as a base that is not loaded: no window for a teacher is opened over it, nothing is
//     changed;
//   - the consultation passwords are those of the product base of the rank.
// Every read answers false (or nothing) when what it needs is missing; it never raises. The changes
// answer whether they were made. Nothing typed is written to a journal, a trace or a message here.
//
// Ownership: no state; the bases and extensions are the process's. Threads: the main thread.
#pragma once

#include "ui/server/fiche_mot_de_passe.h"

namespace nv {

class TServicesMotDePasseServeur : public IServicesMotDePasse {
 public:
  uint32_t RangBaseCourante() override;
  void SetRangBaseCourante(uint32_t ARang) override;
  std::optional<TypeUtilisateurMotDePasse> UtilisateurConnecte() override;
  bool IdentifiantsProfesseur(uint32_t AIBase, uint32_t ANumeroProfesseur, TypeMotDePasseCrypte& AMotDePasse,
                              TypeLoginCrypte& ALogin) override;
  bool ProfesseurExiste(uint32_t AIBase, uint32_t ANumeroProfesseur) override;
  bool MotsDePasseConsultation(uint32_t AIBase, TypeMotDePasseCrypte& APremier, TypeMotDePasseCrypte& ASecond) override;
  bool ModifierMotDePasseInternet(uint32_t AIBase, uint32_t ANumeroProfesseur, const TypeMotDePasseCrypte& AMotDePasse,
                                  bool AMasquer) override;
  bool ModifierLoginInternet(uint32_t AIBase, uint32_t ANumeroProfesseur, const std::string& ALogin) override;
  // The user of that login in the users table; false when there is none.
  bool ModifierMotDePasseUtilisateur(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                     bool AValeur) override;
};

}  // namespace nv
