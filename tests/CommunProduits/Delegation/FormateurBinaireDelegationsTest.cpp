/*
 * Sends a CAS and an EduConnect delegation through the binary formatter and checks that the reader
 * rebuilds an equal object from the stream alone.
 */
#include <gtest/gtest.h>

#include "EssaisDelegation.h"

using namespace EssaisDelegation;

// The console declares the classes at start-up; a reader then creates them from their name.
TEST(FormateurBinaireDelegations, ClassesCreeesParLeurNom)
{
  DeclarerClasse<TParametresDelegationEduConnect>();
  DeclarerClasse<TParametresDelegationCas>();
  IPtr<IParametresDelegationAuthentificationCAS> LCas = NouveauCas();
  IPtr<IParametresDelegationAuthentificationEduConnect> LEdu = NouvelEduConnect();
  for (IParametresDelegationAuthentification* LEnvoyee :
       {static_cast<IParametresDelegationAuthentification*>(LCas.get()), static_cast<IParametresDelegationAuthentification*>(LEdu.get())}) {
    SCOPED_TRACE(LEnvoyee->GetProtocole());
    TMemoryStream LFlux;
    TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LFlux, false);
    LEcrivain.EcrireObjetInterface(LEnvoyee, FormatSerialisation<TFSTout>());
    // The reader shares the writer's stream and must start at its first byte.
    LFlux.SetPosition(0);
    TBinaryFormatter LLecteur(&TEncoding::UTF8(), &LFlux, false);
    // Starts null: the reader has to create the object itself, unlike DepuisBinaire, which fills
    // an existing one.
    IPtr<IInterface> LRecue;
    LLecteur.LireObjetInterface(LRecue, FormatSerialisation<TFSTout>());
    IPtr<IParametresDelegationAuthentification> LDelegation;
    // Stops here on failure, because the checks below dereference LDelegation.
    ASSERT_TRUE(Supports(LRecue, LDelegation));
    EXPECT_EQ(LDelegation->GetProtocole(), LEnvoyee->GetProtocole());
    EXPECT_EQ(LDelegation->GetNom(), LEnvoyee->GetNom());
    EXPECT_TRUE(LDelegation->EstIdentique(LEnvoyee));
  }
}
