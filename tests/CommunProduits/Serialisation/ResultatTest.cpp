/*
 * Checks that exceptions and results survive being written by the binary formatter and read back:
 * class, message, title, own fields and tree of sub-results. For exceptions, EcrireLevee turns a
 * throw into bytes and Relever reads those bytes and raises what they hold. Results live by their
 * references, whereas serialisable exceptions ignore reference counting, and several tests pin
 * down that difference. The last ones cover the building of result trees and the gathering of
 * causes under one error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "OutilsSerialisation.h"

namespace
{
// A serialisable exception with a field of its own.
class EQuotaEssai : public EExceptionSerialisableAvecTitre
{
  VN_EXCEPTION_SERIALISABLE(EQuotaEssai, EExceptionSerialisableAvecTitre)
public:
  // The base part goes first and Quota after it; Deserialiser must read in the same order.
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    EExceptionSerialisableAvecTitre::Serialiser(F, AFormat);
    F->EcrireInteger(Quota);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    EExceptionSerialisableAvecTitre::Deserialiser(F, AFormat);
    Quota = F->LireInteger();
  }
  int32_t Quota = 0;
};

IPtr<IResultat> Erreur(const char* AMessage) { return IPtr<IErreur>(Creer<TErreur>(AMessage)); }

// The exception written on one side, read and raised on the other.
template <class F>
TBytes EcrireLevee(F ALever)
{
  // The exception is really thrown, because std::current_exception() gives it only while a handler
  // is running. If ALever returned normally, nothing would be written.
  return EcrireBinaire([&](auto& LFormateur) {
    try {
      ALever();
    } catch (...) {
      EcrireException(LFormateur.CommeFormatter(), std::current_exception(), Tout());
    }
  });
}

// Expected to leave by an exception: each caller puts FAIL() right after it.
void Relever(const TBytes& AOctets)
{
  TLecteurBinaire LLecteur(AOctets);
  LeverExceptionLue(LLecteur.Formateur.CommeFormatter(), Tout());
}

TEST(ExceptionSerialisable, RelanceeParSaClasseAvecSonMessageEtSesChamps)
{
  // Registered before the reading, so that the class named in the bytes can be found and created.
  DeclarerClasse<EQuotaEssai>();
  TBytes LOctets = EcrireLevee([] {
    EQuotaEssai E("Quota dépassé", "Disque");
    E.Quota = 7;
    throw E;
  });
  try {
    Relever(LOctets);
    FAIL();
  } catch (const EQuotaEssai& E) {
    EXPECT_EQ(E.Message, "Quota dépassé");
    EXPECT_EQ(E.Titre(), "Disque");
    EXPECT_EQ(E.Quota, 7);
  }

  struct TCas
  {
    std::function<void()> Lever;
    std::function<void(const TBytes&)> Verifier;
  };
  // A serialisable class comes back as itself. EConvertError and std::runtime_error are not
  // serialisable: they come back as EExceptionRendueSerialisable, which keeps the message and the
  // name of the original class. An error turned into an exception comes back as EResultat with its
  // result.
  const TCas LCas[] = {
    {[] { throw EExceptionGFADDemandeEnregistrerSous("Fichier verrouillé", "Enregistrer"); },
     [](const TBytes& O) {
       try {
         Relever(O);
         FAIL();
       } catch (const EExceptionGFADDemandeEnregistrerSous& E) {
         EXPECT_EQ(E.Message, "Fichier verrouillé");
         EXPECT_EQ(E.Titre(), "Enregistrer");
       }
     }},
    {[] { throw EConvertError("Valeur incorrecte"); },
     [](const TBytes& O) {
       try {
         Relever(O);
         FAIL();
       } catch (const EExceptionRendueSerialisable& E) {
         EXPECT_EQ(E.Message, "Valeur incorrecte");
         EXPECT_EQ(E.NomClasseExceptionOrigine(), "EConvertError");
       }
     }},
    {[] { throw std::runtime_error("panne"); },
     [](const TBytes& O) {
       try {
         Relever(O);
         FAIL();
       } catch (const EExceptionRendueSerialisable& E) {
         EXPECT_EQ(E.Message, "panne");
         EXPECT_EQ(E.NomClasseExceptionOrigine(), "std::runtime_error");
       }
     }},
    {[] { std::rethrow_exception(Erreur("Échec")->CreerException()); },
     [](const TBytes& O) {
       try {
         Relever(O);
         FAIL();
       } catch (const EResultat& E) {
         EXPECT_EQ(E.Message, "Échec");
         ASSERT_TRUE(E.Resultat());
         EXPECT_TRUE(E.Resultat()->EstErreur());
       }
     }},
  };
  // The array to the right of the colon is looked up before the element of the same name comes
  // into scope.
  for (const TCas& LCas : LCas)
    LCas.Verifier(EcrireLevee(LCas.Lever));
}

TEST(ExceptionSerialisable, SansComptageDeReferences)
{
  EExceptionSerialisable E("x");
  // Both counters answer a constant 1: references never decide the life of an exception, so one on
  // the stack can be passed as an interface.
  EXPECT_EQ(E._AddRef(), 1);
  EXPECT_EQ(E._Release(), 1);
  void* LSortie = nullptr;
  EXPECT_EQ(E.QueryInterface(IResultat::IID, &LSortie), E_NOINTERFACE);
  EXPECT_EQ(E.QueryInterface(IFSTout::IID, &LSortie), S_OK);
  // Its instanciator gives an exception of the class with an empty message.
  TObject* LNouvelle = Interroger<IInstanciateur>(DeclarerClasse<EExceptionSerialisableAvecTitre>())->Instancier();
  EXPECT_TRUE(LNouvelle->Est<EExceptionSerialisableAvecTitre>());
  EXPECT_EQ(dynamic_cast<Exception*>(LNouvelle)->Message, "");
  // The instanciator hands over a plain object that no reference will free, so the test frees it.
  LNouvelle->Free();
  EXPECT_FALSE(Interroger<IInstanciateurObjetSerialisable>(DeclarerClasse<EExceptionSerialisable>()));
}

TEST(ExceptionSerialisable, LueCommeInterfaceRefusee)
{
  // Its references would never free it: refused rather than lost.
  EExceptionSerialisable E("x");
  // Writing the exception as an object works; only reading it back as an interface is refused.
  TLecteurBinaire LLecteur(EcrireBinaire([&](auto& F) { F.EcrireObjet(&E, Tout()); }));
  try {
    LLecteur.Formateur.LireObjetInterface(Tout());
    FAIL();
  } catch (const Exception& LErreur) {
    EXPECT_EQ(LErreur.Message, "On ne sait desérialiser que des objets interfaçables");
  }
}

TEST(ExceptionSerialisable, EResultatLuAvecOuSansResultat)
{
  // Written with a nil result: the message written stays.
  EResultat LSans{IPtr<IResultat>()};
  LSans.Message = "Message écrit";
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjet(&LSans, Tout()); });
  TLecteurBinaire LLecteur(LOctets);
  TObjetLu LLu(LLecteur.Formateur.LireObjet(Tout()));
  auto* LExc = dynamic_cast<EResultat*>(LLu.get());
  ASSERT_TRUE(LExc);
  EXPECT_EQ(LExc->Message, "Message écrit");
  EXPECT_FALSE(LExc->Resultat());

  // With a result, the result's message wins.
  EResultat LAvec(Erreur("Message du résultat"));
  LAvec.Message = "Autre";
  TLecteurBinaire LLecteur2(EcrireBinaire([&](auto& F) { F.EcrireObjet(&LAvec, Tout()); }));
  TObjetLu LLu2(LLecteur2.Formateur.LireObjet(Tout()));
  EXPECT_EQ(dynamic_cast<EResultat*>(LLu2.get())->Message, "Message du résultat");
}

TEST(Resultat, ArbreEcritEtRelu)
{
  IPtr<IResultat> LErreur = Erreur("principale");
  LErreur->AjouterSousResultat(Erreur("a"));
  LErreur->AjouterSousResultat(Erreur("b"));
  // A null sub-result is ignored: the text expected below has only a and b.
  LErreur->AjouterSousResultat(nullptr);
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LErreur.get(), Tout()); });

  TLecteurBinaire LLecteur(LOctets);
  IPtr<IResultat> LRelue = Interroger<IResultat>(LLecteur.Formateur.LireObjetInterface(Tout()));
  ASSERT_TRUE(LRelue);
  EXPECT_TRUE(LRelue->EstErreur());
  EXPECT_EQ(ResultatEnTexte(LRelue, false, " / "), "principale / a / b");

  // Read into a result that already has sub-results: appended after them.
  IPtr<IResultat> LExistant = Erreur("");
  LExistant->AjouterSousResultat(Erreur("déjà"));
  TLecteurBinaire LLecteur2(LOctets);
  IPtr<IFSTout> LTout = Interroger<IFSTout>(LExistant);
  // The section and the class name that come before the content are consumed by hand, because
  // Deserialiser reads the content alone into an existing object.
  LLecteur2.Formateur.LireDebutSection("Objet");
  LLecteur2.Formateur.LireChaine();
  LTout->Deserialiser(LLecteur2.Formateur.CommeFormatter(), Tout());
  // One sub-result was there and two are read, which makes three; the message, on the other hand,
  // is replaced.
  EXPECT_EQ(LExistant->GetNombreSousResultats(), 3);
  EXPECT_EQ(LExistant->GetMessage(), "principale");
}

TEST(Resultat, ResultatTronqueLibereUneFois)
{
  IPtr<IResultat> LErreur = Erreur("message");
  LErreur->AjouterSousResultat(Erreur("sous"));
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LErreur.get(), Tout()); });
  // Three bytes short, so the reading fails after it has begun.
  LOctets.resize(LOctets.size() - 3);
  // Results live by their references also when read as objects: a failed reading frees the
  // new one once (the sanitizers watch).
  TLecteurBinaire LLecteur(LOctets);
  EXPECT_THROW(LLecteur.Formateur.LireObjet(Tout()), Exception);
  TLecteurBinaire LLecteur2(LOctets);
  EXPECT_THROW(LLecteur2.Formateur.LireObjetInterface(Tout()), Exception);
}

TEST(Resultat, DescendantsEtTextes)
{
  IPtr<IResultat> A = Erreur("A"), B = Erreur("B"), C = Erreur("C"), D = Erreur("D");
  // The tree is A with B and D under it, and C under B. AjouterA is called on the child and names
  // the parent; a null parent is ignored.
  C->AjouterA(B);
  B->AjouterA(A);
  D->AjouterA(A);
  D->AjouterA(nullptr);
  std::string LOrdre;
  for (const auto& R : A->GetTousSousResultats())
    LOrdre += R->GetMessage();
  // Depth first: B, then its child C, then D. The direct count is 2, since C belongs to B.
  EXPECT_EQ(LOrdre, "BCD");
  EXPECT_EQ(A->GetNombreSousResultats(), 2);
  EXPECT_EQ(ResultatEnTexte(D, true, "\n"), "D");
  EXPECT_EQ(ResultatEnTexte(A, true, ", "), "A, B, C, D");

  IPtr<IResultat> LSucces(Creer<TResultat>());
  EXPECT_FALSE(LSucces->EstErreur());
  EXPECT_EQ(LSucces->GetMessage(), "");
}

TEST(Resultat, ExceptionDUneAnnulation)
{
  IPtr<IResultat> LAnnulation = IPtr<IErreur>(Creer<TErreurAnnulation>("Annulé par l'utilisateur"));
  EXPECT_TRUE(LAnnulation->EstAnnulation());
  try {
    std::rethrow_exception(LAnnulation->CreerException());
  } catch (EResultatAnnulation& E) {
    EXPECT_EQ(E.Message, "Annulé par l'utilisateur");
    // Two interface pointers to one object may differ, so both are brought to the base interface
    // before being compared.
    EXPECT_EQ(InterfaceDeBase(E.GetResultat()), InterfaceDeBase(LAnnulation));
    EXPECT_TRUE(Interroger<IExceptionAvecResultat>(IPtr<IInterface>(static_cast<IFSTout*>(&E))));
  }
  // An ordinary error gives an EResultat.
  EXPECT_THROW(std::rethrow_exception(Erreur("x")->CreerException()), EResultat);
}

TEST(Erreur, AjouterErreur)
{
  IPtr<IErreur> LDestination;
  // A null cause adds nothing and does not even create the destination.
  AjouterErreur(nullptr, LDestination, "jamais");
  EXPECT_FALSE(LDestination);
  // The first real cause creates the destination with the message "premier". The next call finds
  // it in place, so it only adds its cause and "second" is dropped.
  AjouterErreur(Erreur("cause 1"), LDestination, "premier");
  AjouterErreur(Erreur("cause 2"), LDestination, "second");
  ASSERT_TRUE(LDestination);
  EXPECT_EQ(LDestination->GetMessage(), "premier");
  EXPECT_EQ(LDestination->GetNombreSousResultats(), 2);

  IPtr<IErreur> LFormatee;
  AjouterErreurInterface(Erreur("c"), LFormatee, "%d erreurs", {3});
  EXPECT_EQ(LFormatee->GetMessage(), "3 erreurs");
  // LFormatee already exists, so this format and its 4 go unused: the message stays "3 erreurs"
  // and the causes become two.
  AjouterErreurResultat(Erreur("d"), LFormatee, "%d erreurs", {4});
  EXPECT_EQ(LFormatee->GetMessage(), "3 erreurs");
  EXPECT_EQ(LFormatee->GetNombreSousResultats(), 2);

  // An object that is no result at all is refused by a cast error, not ignored as null is.
  IPtr<IInterface> LPasUnResultat(InterfaceDeBase(Creer<TNoeudEssai>()));
  EXPECT_THROW(AjouterErreur(LPasUnResultat, LDestination, "x"), EIntfCastError);

  IPtr<IErreur> LAutre;
  // Same gathering seen from the cause: it creates LAutre and places itself under it.
  Interroger<IErreur>(Erreur("sous"))->AjouterAErreur(LAutre, "englobante");
  EXPECT_EQ(ResultatEnTexte(LAutre, false, "|"), "englobante|sous");
}
}  // namespace
