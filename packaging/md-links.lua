-- SPDX-License-Identifier: GPL-3.0-or-later
-- The guide links to model.md; as web pages the link must go to model.html.
function Link(link)
  link.target = link.target:gsub("%.md$", ".html"):gsub("%.md#", ".html#")
  return link
end
