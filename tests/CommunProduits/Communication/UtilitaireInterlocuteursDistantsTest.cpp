/*
 * Checks how the intermediary of the last channel is found in an itinerary, and how a channel
 * secret is then routed through it. The helpers receive a plain structure offering the members
 * they read, which records the routings instead of sending them.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"

namespace
{
// One step of an itinerary, either an interlocutor with its identifier or a channel end, whose
// identifier keeps its default value.
struct TEtape
{
  bool EstInterlocuteur = false;
  TGUID IDInterlocuteur;
};

const TGUID GPropre = TGUID::Depuis("{11111111-0000-0000-0000-000000000001}");
const TGUID GOrigine = TGUID::Depuis("{11111111-0000-0000-0000-000000000002}");
const TGUID GX = TGUID::Depuis("{11111111-0000-0000-0000-0000000000AA}");
const TGUID GY = TGUID::Depuis("{11111111-0000-0000-0000-0000000000BB}");

TEtape I(const TGUID& AId) { return {true, AId}; }
const TEtape C{};  // a channel end

// An interlocutor as the functions read it, recording what it is asked to route.
struct TInterlocuteurDistantEssai
{
  std::vector<TEtape> Itineraire;
  struct TRoutage
  {
    TGUID Source, Cible, Intermediaire;
    TBytes Contenu;
  };
  std::vector<TRoutage> Routages;

  TGUID GetIdentifiant() const { return GPropre; }
  TGUID GetIdInterlocuteurOrig() const { return GOrigine; }
  std::vector<TEtape> GetItineraire(const TGUID& AId) const
  {
    // Verifies that the itinerary is requested for the origin interlocutor. ASSERT_EQ cannot be
    // used here, as it returns void.
    EXPECT_EQ(AId, GOrigine);
    return Itineraire;
  }
  void RouterDonneesCanal(const TGUID& ASource, const TGUID& ACible, const TGUID& AIntermediaire, const TBytes& AContenu)
  {
    Routages.push_back({ASource, ACible, AIntermediaire, AContenu});
  }
};
}  // namespace

TEST(UtilitaireInterlocuteursDistants, IntermediaireDuDernierCanal)
{
  struct TCas
  {
    const char* Nom;
    std::vector<TEtape> Itineraire;
    bool Trouve;
    TGUID Attendu;
  };
  // Two consecutive channel ends make a channel, and the intermediary is the interlocutor right
  // after the last such pair: GX in {GY, C, C, GX}. When the pair closes the itinerary, it is the
  // caller's own identifier, GPropre. A lone end, as in {GY, C, GX}, is no channel.
  const TCas LCas[] = {
    {"les deux dernières étapes sont un canal", {I(GX), C, C}, true, GPropre},
    {"canal puis interlocuteur", {I(GY), C, C, I(GX)}, true, GX},
    {"le dernier canal l'emporte", {C, C, I(GY), C, C, I(GX)}, true, GX},
    {"une extrémité précédée d'un interlocuteur", {I(GY), C, I(GX)}, false, {}},
    {"rien que des interlocuteurs", {I(GY), I(GX)}, false, {}},
    {"une seule étape", {C}, false, {}},
    {"aucune", {}, false, {}},
  };
  for (const TCas& L : LCas) {
    TGUID LTrouve;
    EXPECT_EQ(TrouverIntermediaireDernierCanal(L.Itineraire, GPropre, LTrouve), L.Trouve) << L.Nom;
    // The output is checked only on success; nothing is required of it when no channel is found.
    if (L.Trouve) {
      EXPECT_EQ(LTrouve, L.Attendu) << L.Nom;
    }
  }
}

TEST(UtilitaireInterlocuteursDistants, EnvoiDuSecret)
{
  TInterlocuteurDistantEssai LInterlocuteur;
  LInterlocuteur.Itineraire = {I(GY), C, C, I(GX)};
  EXPECT_TRUE(DemanderChiffrementCanal(&LInterlocuteur, TBytes{1, 2}));
  // Resetting sends along the same route as the secret, but with empty contents, as Routages[1]
  // shows.
  ReinitialiserChiffrementCanal(&LInterlocuteur);
  ASSERT_EQ(LInterlocuteur.Routages.size(), 2u);
  EXPECT_EQ(LInterlocuteur.Routages[0].Source, GPropre);
  EXPECT_EQ(LInterlocuteur.Routages[0].Cible, GOrigine);
  EXPECT_EQ(LInterlocuteur.Routages[0].Intermediaire, GX);
  EXPECT_EQ(LInterlocuteur.Routages[0].Contenu, (TBytes{1, 2}));
  EXPECT_TRUE(LInterlocuteur.Routages[1].Contenu.empty());

  // With a single channel end there is no intermediary: one function answers false, the other
  // raises, and neither routes anything, so the count stays at 2.
  LInterlocuteur.Itineraire = {I(GY), C, I(GX)};
  EXPECT_FALSE(DemanderChiffrementCanal(&LInterlocuteur, TBytes{1}));
  try {
    ActiverChiffrementCanal(&LInterlocuteur, TBytes{1});
    // Reached only if no exception was raised, which would otherwise go unnoticed.
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Le canal de communication à chiffrer n'a pas pu être identifié.");
  }
  EXPECT_EQ(LInterlocuteur.Routages.size(), 2u);
}
