#pragma once

// One company-news draw of the season report: prints the pending accident news, then rolls the news
// and marks the company that it hits.
void proverkapogoda();
