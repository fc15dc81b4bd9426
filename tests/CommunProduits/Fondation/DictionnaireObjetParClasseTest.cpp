/*
 * Checks four small foundation pieces: the dictionary that finds an object by its class, the
 * handle that closes its descriptor, the splitting of addresses at dots and the making of new
 * GUIDs. Two of the service classes add a letter to a shared journal when destroyed, which lets a
 * test see what the dictionary frees and in which order. The journal is cleared just before the
 * dictionary goes out of scope, so that the comparison covers those deletions alone.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "CommunProduits/Fondation/CollectionFabriqueAdresse.h"
#include "CommunProduits/Fondation/DictionnaireObjetParClasse.h"
#include "CommunProduits/Fondation/I_Handle.h"
#include "CommunProduits/Fondation/VnFactoryGUID.h"

namespace
{
std::vector<std::string> GJournal;
class TServiceA : public TObject
{
  VN_CLASSE(TServiceA, TObject)
public:
  ~TServiceA() override { GJournal.push_back("A"); }
};
class TServiceB : public TObject
{
  VN_CLASSE(TServiceB, TObject)
public:
  ~TServiceB() override { GJournal.push_back("B"); }
};
class TServiceC : public TObject
{
  VN_CLASSE(TServiceC, TObject)
};
}  // namespace

TEST(TDictionnaireObjetParClasse, EnregistrementEtLiberation)
{
  GJournal.clear();
  TServiceC LNonTenu;
  // Outlives the dictionary; its destructor adds an "A" only after the journal has been compared.
  TServiceA LAutre;
  {
    TDictionnaireObjetParClasse LDico;
    // The last argument decides ownership: true leaves the deletion to the dictionary, false suits
    // the stack object registered next.
    LDico.EnregistrerObjet(&TServiceA::ClasseStatique(), Creer<TServiceA>(), true);
    LDico.EnregistrerObjet(&TServiceC::ClasseStatique(), &LNonTenu, false);
    LDico.EnregistrerObjet(&TServiceB::ClasseStatique(), Creer<TServiceB>(), true);
    EXPECT_EQ(LDico.Get_<TServiceC>(), &LNonTenu);
    TObject* LObjet;
    EXPECT_TRUE(LDico.TryGet_(&TServiceA::ClasseStatique(), LObjet));
    EXPECT_TRUE(LObjet->Est<TServiceA>());

    try {
      LDico.EnregistrerObjet(&TServiceA::ClasseStatique(), &LAutre, false);
      ADD_FAILURE();
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message, "Doublons non autorisés");
    }
    // The refused duplicate did not replace the first entry.
    EXPECT_NE(LDico.Get_(&TServiceA::ClasseStatique()), &LAutre);
    GJournal.clear();
  }
  // Held objects freed last registered first; the unheld one left alone.
  EXPECT_EQ(GJournal, (std::vector<std::string>{"B", "A"}));
  GJournal.clear();
}

TEST(TDictionnaireObjetParClasse, ClasseNonRecensee)
{
  TDictionnaireObjetParClasse LDico;
  try {
    LDico.Get_(&TServiceB::ClasseStatique());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Classe non recensée TServiceB");
  }
  // The second argument turns a missing class into nullptr instead of an exception.
  EXPECT_EQ(LDico.Get_(&TServiceB::ClasseStatique(), true), nullptr);
  TDictionnaireObjetParClasseEx LPermissif(true);
  EXPECT_EQ(LPermissif.Get_<TServiceB>(), nullptr);
}

namespace
{
// Reading the descriptor flags fails with -1 once the descriptor is closed, and changes nothing
// while it is open.
bool EstOuvert(int AFd) { return fcntl(AFd, F_GETFD) != -1; }
}  // namespace

TEST(TObjHandle, FermeLeHandleTenu)
{
  int LTube[2];
  ASSERT_EQ(pipe(LTube), 0);
  {
    IPtr<IHandle> LHandle = HandleEnInterface(LTube[0]);
    EXPECT_EQ(LHandle->GetHandle(), LTube[0]);
    LHandle->SetHandle(LTube[0]);  // the same one: kept open
    EXPECT_TRUE(EstOuvert(LTube[0]));
    LHandle->SetHandle(LTube[1]);
    EXPECT_FALSE(EstOuvert(LTube[0]));
    EXPECT_TRUE(EstOuvert(LTube[1]));
  }
  EXPECT_FALSE(EstOuvert(LTube[1]));
  IPtr<IHandle> LAucun = HandleEnInterface(HandleInvalide);
  LAucun = nullptr;  // closes nothing
}

TEST(TFabriqueurAdresseCollection, DecoupageDesAdresses)
{
  using L = std::vector<std::string>;
  struct
  {
    const char* Adresse;
    L Parties;
  } LCas[] = {{"", {}},
              {"Fiche", {"Fiche"}},
              {"Fiche.Panneau.Bouton", {"Fiche", "Panneau", "Bouton"}},
              {"a..b", {"a", "", "b"}},
              {".a.", {"", "a", ""}}};
  // n dots give n + 1 parts, empty ones kept: "a..b" has two dots and gives three. The empty
  // address is the exception and gives none.
  for (auto& c : LCas)
    EXPECT_EQ(TFabriqueurAdresseCollection::SplitAdresse(c.Adresse), c.Parties) << c.Adresse;
}

TEST(TVnFactoryGUID, GuidsNeufsEnTexte)
{
  std::string a = TVnFactoryGUID::CreateGUID(), b = TVnFactoryGUID::CreateGUID();
  EXPECT_TRUE(TGUID::Lire(a).has_value()) << a;
  EXPECT_NE(a, b);
}
