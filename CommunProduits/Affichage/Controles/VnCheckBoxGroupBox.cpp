#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"

#include <algorithm>

#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"

TVnCustomCheckBoxGroupBox::TVnCustomCheckBoxGroupBox(TComponent* AOwner) : TVnCustomGroupBox(AOwner)
{
  TVnCustomGroupBox::SetCaption("");
  FCheckBox = Creer<TVnCheckBox>(this);
  FCheckBox->SetParent(this);
  FCheckBox->SetBounds(0, 0, FCheckBox->GetWidth(), FCheckBox->GetHeight());
  SetCaption(GetName());
}

TVnCustomCheckBoxGroupBox::~TVnCustomCheckBoxGroupBox() = default;

void TVnCustomCheckBoxGroupBox::SetCaption(const std::string& A)
{
  FCheckBox->SetCaption(A);
  // Blanks as wide as the check box: the frame line leaves room for the box drawn over it.
  const int LEspace = std::max(1, TVnRetaillageObjet::LargeurTexteSelonPolice(GetFont(), " "));
  TVnCustomGroupBox::SetCaption(std::string(static_cast<size_t>(FCheckBox->GetWidth() / LEspace), ' '));
}

void TVnCustomCheckBoxGroupBox::SetCBCheckedSansEvenement(bool A)
{
  CocherSansEvenement(FCheckBox, A);
  Invalidate();
}

void TVnCustomCheckBoxGroupBox::SetTag(intptr_t A)
{
  TVnCustomGroupBox::SetTag(A);
  FCheckBox->SetTag(A);
}
