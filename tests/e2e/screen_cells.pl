#!/usr/bin/perl
# Turns `tmux capture-pane -p -e -N` output into one line per screen row:
#   the row's 80 characters <TAB> 80 foreground digits <TAB> 80 background
# digits, where a digit is the program's colour number in hex (0 black,
# 1 blue, ... 15 white) and "." the terminal's default colour.
# The colour state of SGR codes carries over from one line to the next, as
# does the line drawing set (shift out / shift in around ACS characters),
# whose characters come out as their Unicode glyphs.
use strict;
use warnings;

binmode STDIN,  ':encoding(UTF-8)';
binmode STDOUT, ':encoding(UTF-8)';

# Terminal (ANSI) colour order to the program's order.
my @program_colour = (0, 4, 2, 6, 1, 5, 3, 7);
my ($fg, $bg, $bold) = (-1, -1, 0);
my $line_drawing = 0;
my %acs = (
    'j' => "\x{2518}", 'k' => "\x{2510}", 'l' => "\x{250C}", 'm' => "\x{2514}",
    'n' => "\x{253C}", 'q' => "\x{2500}", 't' => "\x{251C}", 'u' => "\x{2524}",
    'v' => "\x{2534}", 'w' => "\x{252C}", 'x' => "\x{2502}", 'a' => "\x{2592}",
    '`' => "\x{25C6}", 'f' => "\x{00B0}", 'g' => "\x{00B1}", '~' => "\x{00B7}",
    ',' => "\x{2190}", '+' => "\x{2192}", '.' => "\x{2193}", '-' => "\x{2191}",
    '0' => "\x{2588}", 'y' => "\x{2264}", 'z' => "\x{2265}", '{' => "\x{03C0}",
    '|' => "\x{2260}", '}' => "\x{00A3}", 'h' => "\x{2591}",
);

sub colour_digit {
    my ($ansi, $brighten) = @_;
    return '.' if $ansi < 0;
    return '?' if $ansi > 15;
    my $colour = $program_colour[$ansi & 7] + ($ansi & 8);
    # Eight-colour terminals show the bright half as bold.
    $colour += 8 if $brighten && $colour < 8;
    return sprintf('%x', $colour);
}

sub apply_sgr {
    my @codes = map { $_ eq '' ? 0 : $_ } split /[;:]/, $_[0], -1;
    @codes = (0) unless @codes;
    while (@codes) {
        my $code = shift @codes;
        if    ($code == 0)                  { ($fg, $bg, $bold) = (-1, -1, 0) }
        elsif ($code == 1)                  { $bold = 1 }
        elsif ($code == 22)                 { $bold = 0 }
        elsif ($code >= 30 && $code <= 37)  { $fg = $code - 30 }
        elsif ($code == 39)                 { $fg = -1 }
        elsif ($code >= 40 && $code <= 47)  { $bg = $code - 40 }
        elsif ($code == 49)                 { $bg = -1 }
        elsif ($code >= 90 && $code <= 97)  { $fg = $code - 90 + 8 }
        elsif ($code >= 100 && $code <= 107) { $bg = $code - 100 + 8 }
        elsif ($code == 38 || $code == 48) {
            my $kind  = shift(@codes) // 0;
            my $value = 99;
            if ($kind == 5) { $value = shift(@codes) // 99 }
            elsif ($kind == 2) { splice(@codes, 0, 3); }
            if ($code == 38) { $fg = $value } else { $bg = $value }
        }
    }
}

my $row = 0;
while (my $line = <STDIN>) {
    chomp $line;
    last if ++$row > 25;
    my ($text, $fgs, $bgs) = ('', '', '');
    while (length $line) {
        if ($line =~ s/^\e\[([0-9;:]*)m//) { apply_sgr($1); next; }
        if ($line =~ s/^\e[^A-Za-z]*[A-Za-z]//) { next; }
        if ($line =~ s/^\x0e//) { $line_drawing = 1; next; }
        if ($line =~ s/^\x0f//) { $line_drawing = 0; next; }
        my $c = substr($line, 0, 1, '');
        $c = $acs{$c} if $line_drawing && exists $acs{$c};
        $text .= $c;
        $fgs  .= colour_digit($fg, $bold);
        $bgs  .= colour_digit($bg, 0);
    }
    while (length($text) < 80) {
        $text .= ' ';
        $fgs  .= colour_digit($fg, $bold);
        $bgs  .= colour_digit($bg, 0);
    }
    print "$text\t$fgs\t$bgs\n";
}
while (++$row <= 25) {
    print ' ' x 80, "\t", '.' x 80, "\t", '.' x 80, "\n";
}
