#pragma once
// The rights of a URL reservation as the administrator edits them: for each account the
// security layer knows, whether it may listen on the prefix (the execute right) and whether it
// may delegate it (the write right). Entries the editor does not offer (refusals, other rights,
// other accounts) are kept as they stand.
//
//   std::string LSddl = "D:(A;;GX;;;BU)";
//   if (EditerDroitsReservation(LFiche, "http://+:80/brevane/", LSddl)) ...   // "D:(A;;GX;;;BU)(A;;GXGW;;;BA)"

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnCheckBox;
class TVnLabel;

VN_RESOURCESTRING(FicheDroitsReservation_RS_Titre_S, "Autorisations du préfixe d'URL %s");
VN_RESOURCESTRING(FicheDroitsReservation_RS_Introduction, "Cochez ce que chaque compte peut faire avec ce préfixe d'URL :");
VN_RESOURCESTRING(FicheDroitsReservation_RS_Compte, "Compte");
VN_RESOURCESTRING(FicheDroitsReservation_RS_Ecouter, "Écouter");
VN_RESOURCESTRING(FicheDroitsReservation_RS_Deleguer, "Déléguer");
VN_RESOURCESTRING(FicheDroitsReservation_RS_DescripteurIllisible_S, "Les autorisations de ce préfixe d'URL ne peuvent pas être lues : %s");

// One account of the editor.
struct TypeDroitsCompteReservation
{
  std::string Alias;  // the account as the descriptor writes it ("BU", or a SID text)
  std::string Nom;  // as the platform names it
  bool Ecouter = false;
  bool Deleguer = false;
};

struct TypeDroitsReservation
{
  std::vector<TypeDroitsCompteReservation> Comptes;
  // The entries the editor keeps as they stand, in their SDDL text.
  std::string EntreesConservees;
  // The descriptor's flags after "D:" ("AI", "P"...).
  std::string DrapeauxDacl;
};

// The editor's accounts: the well-known ones, then those of the descriptor; raises the French
// message on a text that is not a descriptor.
TypeDroitsReservation LireDroitsReservation(const std::string& ASddl);
// The descriptor of the rights: the accounts with a right, then the kept entries.
std::string EcrireDroitsReservation(const TypeDroitsReservation& ADroits);

class TFicheDroitsReservation : public TVnSkinForm
{
  VN_CLASSE(TFicheDroitsReservation, TVnSkinForm)
public:
  TFicheDroitsReservation(TComponent* AOwner, const std::string& APrefixe, TypeDroitsReservation ADroits);

  // The rights as the boxes say.
  TypeDroitsReservation Droits() const;
  TVnCheckBox* CaseEcouter(size_t AIndex) const { return FEcouter.at(AIndex); }
  TVnCheckBox* CaseDeleguer(size_t AIndex) const { return FDeleguer.at(AIndex); }

protected:
  void ConstruireFiche() override;

private:
  std::string FPrefixe;
  TypeDroitsReservation FDroits;
  std::vector<TVnCheckBox*> FEcouter;  // owned by the form as components
  std::vector<TVnCheckBox*> FDeleguer;
};

// Shows the editor over ASddl; True, with ASddl changed, when the user validated another descriptor.
bool EditerDroitsReservation(TComponent* AOwner, const std::string& APrefixe, std::string& ASddl);
