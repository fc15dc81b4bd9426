// Where the list grid's pointer gestures and typing search stand.

#include "CommunProduits/Affichage/Liste/Grille/GestesGrille.h"

#include <cstdlib>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Unicode.h"

bool TGestesGrille::DansZoneDoubleClic(int32_t AX, int32_t AY) const
{
  // Without the first test, the (-1, -1) of a forgotten press would count as a real point near the
  // origin.
  return PointAppuiConnu() && std::abs(AX - FPointMouseDown.X) < GetSystemMetrics(SM_CXDOUBLECLK) &&
    std::abs(AY - FPointMouseDown.Y) < GetSystemMetrics(SM_CYDOUBLECLK);
}

void TGestesGrille::ViderLienSurvole()
{
  // The pointers are weak, so they are dropped without freeing, together with the address.
  FLienSurvole = nullptr;
  FDocumentLienSurvole = nullptr;
  FAdresseLienSurvole.clear();
}

void TGestesGrille::DefinirMotsRecherche(const std::string& ATexteRecherche)
{
  FMotsRecherche.clear();
  std::string LTexte;
  int LErreur = 0;
  // If the upper-casing fails, the words are taken from the text as typed.
  if (!LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, ATexteRecherche, LTexte, LErreur))
    LTexte = ATexteRecherche;
  for (const std::string& LMot : DecouperChaine(SupprimerAccents(LTexte), " ", -1, true))
    if (!LMot.empty())
      FMotsRecherche.push_back(LMot);
}

TAbstractInfoColonne* TGestesGrille::ColonneRecherche()
{
  // No panel counts as no sort: both give an empty name and so nil.
  const std::string LNom = FPanneauGrille ? FPanneauGrille->NomColonneTri() : std::string();
  return LNom.empty() ? nullptr : ColonneAfficheeParNom(LNom);
}

// The cast matters where char is signed: a byte of 255 would read as -1 and never equal 255.
bool TGestesGrille::TriDescendant() { return FInterfaceurListe && static_cast<uint8_t>(FInterfaceurListe->GetSensTri()[0]) == 255; }
