// The conversion of the parameter blocks on two sets of the product's blocks (the tests' holder), the
// destination's blocks each given a spy of the commands their setters send.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/traceur.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/conversion_parametres.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/support/parametres_zyv_essai.h"

using namespace nv;
using namespace nv::test;

namespace {

TypeBlocsConversion BlocsDe(const TBlocsZyv& ABlocs) {
  return {ABlocs.Grille.get(), ABlocs.Annee.get(), ABlocs.Proprietes_(), ABlocs.Site_()};
}

bool AEnvoye(const TPersistanceEspion& AEspion, int32_t AId) {
  return std::any_of(AEspion.Commandes.begin(), AEspion.Commandes.end(),
                     [&](const TCommandeEspion& c) { return c.Id == AId; });
}

TEST(ConvertirParametresBase, ChaqueCopiePasseParLeSetterDuBloc) {
  TBlocsZyv source(false), dest;
  UniqueObjet<TPersistanceEspion> espionGrille(Creer<TPersistanceEspion>()), espionAnnee(Creer<TPersistanceEspion>());
  dest.Grille->SetPersistanceParametresBase(espionGrille.get());
  dest.Annee->SetPersistanceParametresBase(espionAnnee.get());

  source.Proprietes_()->SetMotDePasseConsult(MotDePasseCrypteDe("lune"), 1);
  source.Grille->SetJoursLibres(0, 1, true);  // Tuesday morning
  source.Annee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 9, 1), true);
  source.Site_()->SetPausePosition(1, 0);
  source.Site_()->SetPausePosition(2, 3);
  TypeDomainesFrequences frequences = source.Annee->DomainesFrequences();
  frequences[1] = TypeDomaine::DomaineVide();
  frequences[1].Inclure(7);
  source.Annee->InitialiserFrequences(frequences, source.Annee->CouleursFrequences(), !dest.Annee->FrequencesActives());

  // Nothing of the conversion goes to the trace: the passwords are not written anywhere else.
  TCustomTraceur* traceur = TTraceurParDefaut::Traceur();
  const int64_t lignes = traceur->LigneCourante();
  EXPECT_TRUE(ConvertirParametresBase(BlocsDe(source), BlocsDe(dest), 0));
  EXPECT_EQ(traceur->LigneCourante(), lignes);

  // The passwords keep their stored enciphered bytes.
  EXPECT_EQ(dest.Proprietes_()->MotDePasseConsult1().FValeurCryptee,
            source.Proprietes_()->MotDePasseConsult1().FValeurCryptee);
  EXPECT_TRUE(AEnvoye(*dest.Espions[TBlocsZyv::Proprietes], TParametresProprietes::idSetMotDePasseConsult1));
  EXPECT_TRUE(dest.Grille->JoursLibres()[0][1]);
  EXPECT_TRUE(AEnvoye(*espionGrille, TParametresGrille::idSetJoursLibres));
  EXPECT_EQ(dest.Annee->PremiereDate(), source.Annee->PremiereDate());
  EXPECT_EQ(dest.Annee->DerniereDate(),
            TConversionGrilles::DerniereDateConvertie(source.Annee->PremiereDate(), source.Annee->DerniereDate()));
  EXPECT_FALSE(espionAnnee->Commandes.empty());
  // A pause at place 0 is stored at place 1.
  EXPECT_EQ(dest.Site_()->Pause(1).Position, 1u);
  EXPECT_EQ(dest.Site_()->Pause(2).Position, 3u);
  EXPECT_EQ(dest.Annee->FrequencesActives(), source.Annee->FrequencesActives());
  EXPECT_EQ(dest.Annee->DomainesFrequences()[1], frequences[1]);
  EXPECT_TRUE(AEnvoye(*dest.Espions[TBlocsZyv::Site], TParametresSite::idSetPausePosition));

  dest.Grille->SetPersistanceParametresBase(nullptr);
  dest.Annee->SetPersistanceParametresBase(nullptr);
}

}  // namespace
